/*
 * Supplies the runtime class data of CEckeBodenWand, with CKennungsObject as its base.
 */
#include "model/corners/EckeBodenWand.h"

IMPLEMENT_DYNAMIC(CEckeBodenWand, CKennungsObject)
