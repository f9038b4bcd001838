// A dump of the objects a store holds that stays the same for the same objects and links, whatever
// their addresses and the order in which the store holds them: what a project is before a save and
// after it is opened again can be compared line by line.
#pragma once

#include <string>
#include <vector>

class CHashSet;

// One line for each object of the store, sorted: its class name, in hexadecimal the bytes its own
// Serialize writes, and after "<" the numbers of the objects of the store that refer to it. An
// object of the store is written as a number that follows from what it holds, what it refers to
// and what refers to it, and so on (objects that nothing tells apart share one); an object outside
// the store is written whole, as a save writes it.
std::vector<std::string> DumpStore(const CHashSet& store);
