#pragma once

namespace wenlo {

class BedroomBuilder;

// The furniture: shelf, pinboard, desk, the hanging plant, the bed with its duvet ("Duvet"),
// the rug ("Rug"), the nightstand with its lamp and the slippers ("Footware"). The three named
// ones take the looks the player chooses.
void BuildBedroomFurniture(BedroomBuilder& room);

}  // namespace wenlo
