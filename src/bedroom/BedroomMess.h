#pragma once

namespace wenlo {

class BedroomBuilder;

// The untidy things and the decoration that progression brings out, each where the room's
// layout puts it, switched off until then.
void BuildBedroomMessAndDecoration(BedroomBuilder& room);

}  // namespace wenlo
