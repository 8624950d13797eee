#pragma once
// The fault that ends the reading of a configuration text: which key (a path
// such as "Bags[2].count") and what is wrong with its value.
#include <stdexcept>
#include <string>

namespace hotfix {

class ConfigError : public std::runtime_error {
 public:
  ConfigError(std::string key, std::string problem)
      : std::runtime_error(compose(key, problem)), key_(std::move(key)), problem_(std::move(problem)) {}

  const std::string& key() const { return key_; }
  const std::string& problem() const { return problem_; }

  // The same fault seen from the object that holds `prefix`.
  ConfigError within(const std::string& prefix) const {
    if (key_.empty()) return ConfigError(prefix, problem_);
    return ConfigError(prefix + (key_.front() == '[' ? "" : ".") + key_, problem_);
  }

 private:
  static std::string compose(const std::string& key, const std::string& problem) {
    return key.empty() ? problem : "key \"" + key + "\": " + problem;
  }
  std::string key_;
  std::string problem_;
};

}  // namespace hotfix
