// The store's walk over its objects in a project archive, the whole of a load's or a save's
// objects, runs on a deep stack (platform/base/DeepStack.h), so that objects may nest in the file
// as deep as the program builds them. What the walk asks of the store's host runs on the calling
// thread, the user interface's: the progress at most a few times a second, the rest as it comes.
#pragma once

#include <functional>

// Runs the walk and returns when it is done, throwing what it threw.
void RunStoreWalk(const std::function<void()>& walk);
