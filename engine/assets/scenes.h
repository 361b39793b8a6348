#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class World;

// Scene builders by name. The first one registered is the build's first scene.
class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;
  void add(std::string name, Builder builder);
  bool has(std::string_view name) const;
  void build(std::string_view name, World& world) const;
  const std::vector<std::string>& names() const { return order_; }
  std::string first() const { return order_.empty() ? std::string() : order_.front(); }

 private:
  std::unordered_map<std::string, Builder> builders_;
  std::vector<std::string> order_;
};

}  // namespace eng
