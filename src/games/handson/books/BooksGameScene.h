#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The books' puzzle: a desk behind an open book with two rows of twelve letter gaps, their
// letter blocks above them and the mood feedback over the book. The interaction layer
// ("BooksInteraction") holds the host; the game flow switches it on.
std::unique_ptr<engine::SceneObject> BuildBooksGame();

}  // namespace wenlo
