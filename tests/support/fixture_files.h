#pragma once

#include <string>

namespace kg::test {

// A file of tests/data.
std::string fixturePath(const std::string& name);
std::string fixtureBytes(const std::string& name);

std::string fileBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

} // namespace kg::test
