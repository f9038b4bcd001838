// The counted objects alive, by class: what a debug build reports at exit, and what a test compares
// before and after some work to find what the work left alive.
#pragma once

#include <map>
#include <string>

// The number of counted objects alive (arrays, lists and typed values as well as CRefObjects) under
// the name of each class.
std::map<std::string, int> LiveObjectsByClass();
