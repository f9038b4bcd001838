// The maker's pages on the web that both programs open: the web site (command 88) and the download
// page (556), whose addresses are the language library's texts 171 and 172.
#pragma once

#include "platform/base/Types.h"

// The language string with the address of the command's page; 0 for another command.
UINT WebPageOfCommand(UINT nCommand);
// Opens the command's page in the desktop's browser, the address one argument; a missing browser is
// no error.
void OpenWebPage(UINT nCommand);
