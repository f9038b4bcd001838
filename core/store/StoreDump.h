// A dump of the objects a store holds that stays the same for the same objects and links, whatever
// their addresses and the order in which the store holds them: what a project is before a save and
// after it is opened again can be compared line by line.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CHashSet;
class CObject;

// One line for each object of the store and for each object that these write, and those in turn,
// sorted: its class name, whether it lies in the store ("stored") or another writes it ("written"),
// in hexadecimal the bytes its own Serialize writes, and after "<" the numbers of the objects that
// refer to it. Every object it refers to is written as a number that follows from what that object
// holds, what it refers to and what refers to it, and so on (objects that nothing tells apart
// share one). A set gives its elements in the order of their numbers, not of its chains, which
// follows their addresses and the order in which they came.
std::vector<std::string> DumpStore(const CHashSet& store);

// Whether a dump is writing an object, and the number under which it writes another (null when
// none is).
bool IsWritingDump();
const DWORD* DumpNumberOf(const CObject* pObject);
