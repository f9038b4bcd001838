/*
 * A pure virtual's body, reached only when a derived class calls it by qualified name.
 */
#include "model/members/KollisionsUmgebung.h"

#include "model/members/KollisionsBericht.h"

void CKollisionsUmgebung::ZeigeBericht(LPCTSTR lpszDatei)
{
    OeffneImTextEditor(GetTextEditor(), lpszDatei);
}
