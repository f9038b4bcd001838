// What the layers above the object model keep alive while a project archive is open, such as every
// typed value a save wrote or a load read (the archive knows objects by address, so none of them may
// die before it is closed), and let go of once it is closed. Each layer registers its release once,
// at program start; the project store calls them all after every load and save, whatever its host.
#pragma once

using ArchiveKeeperRelease = void (*)();

// Registers a release; answers true, so that a layer registers it from a static initializer.
bool RegisterArchiveKeeperRelease(ArchiveKeeperRelease pfnRelease);
// Calls every registered release, in the order they were registered.
void ReleaseArchiveKeepers();
