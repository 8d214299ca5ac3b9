#pragma once

namespace wenlo::engine {

class ScriptRunner;

// Script commands that play the player's fingers, mouse wheel and keys:
//   touch down X Y | touch move X Y | touch up X Y | touch cancel
//   tap NAME | drag X1 Y1 X2 Y2 | pinch DISTANCE | wheel DELTA [X Y]
//   key NAME | type TEXT
// Coordinates are canvas units (750 x 1334, origin lower-left, y up). Every command steps
// the frames it needs, so its effect is visible to the next line.
void RegisterInputCommands(ScriptRunner& runner);

}  // namespace wenlo::engine
