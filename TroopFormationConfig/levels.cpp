#include "scripting/registry.hpp"
namespace bs {
const LevelRegistry& gameLevels() {
  static const LevelRegistry registry;
  return registry;
}
}  // namespace bs
