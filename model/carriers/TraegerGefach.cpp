/*
 * Stores and reloads a bay of a carrier plane; the reading branch must take the values in the same
 * order as the writing branch puts them out, or all that follows in the archive is misread.
 */
#include "model/carriers/TraegerGefach.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"

IMPLEMENT_SERIAL(CGefach, CKennungsObject, VERSIONABLE_SCHEMA | 1)

void CGefach::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    SerializeVersion(ar, 1, 2, 1);
    Positionen.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << Traeger << static_cast<LONG>(Zeile) << static_cast<LONG>(Spalte) << XVon << ZVon << XBis
           << ZBis;
        return;
    }
    Traeger = ReadObjectOf<CTraegerFlaeche>(ar);
    LONG nZeile = 0;
    LONG nSpalte = 0;
    ar >> nZeile >> nSpalte >> XVon >> ZVon >> XBis >> ZBis;
    Zeile = static_cast<int>(nZeile);
    Spalte = static_cast<int>(nSpalte);
}
