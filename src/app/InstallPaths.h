#pragma once
#include <string>

namespace wenlo {

// Where the rendered art and the content texts are: beside an installed binary
// (`../share/wenlo/` from it) when they are there, else the folders the game was built with.
const std::string& AssetFolder();
// The content folder of an installed game, or empty to keep the built-in one.
std::string InstalledContentFolder();

}  // namespace wenlo
