/*
 * Gives the sprocket plane its storage, names and section lines, relying on the base class for its
 * points and running number.
 */
#include "model/roof/Aufschiebling.h"

#include "core/VersionWord.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CAufschiebling, CDachflaechenDialogTyp, VERSIONABLE_SCHEMA | 1)

namespace
{
CString LaufendeNummer(const CDachflaechenDialogTyp& ebene)
{
    CString nummer;
    IntWertToText(nummer, Int(ebene.GetLaufendeNummer()));
    return nummer;
}
} // namespace

void CAufschiebling::Serialize(CArchive& ar)
{
    // The base part comes first in the archive, for reading and writing alike; swapping the two
    // calls would make stored projects unreadable.
    CDachflaechenDialogTyp::Serialize(ar);
    SerializeVersion(ar, 1, 2, 1);
}

CString CAufschiebling::GetLangname() const
{
    return LoadLanguageString(IDS_AUFSCHIEBLING) + " " + LaufendeNummer(*this);
}

CString CAufschiebling::GetKurzname() const
{
    return LaufendeNummer(*this) + LoadLanguageString(IDS_AUFSCHIEBLING).Left(1);
}

int CAufschiebling::GetSchnittKanten(const CZeichenBereich* /*pBereich*/, CGraphObjArray& kanten)
{
    AddSchnittLinie(kanten, m_Punkt1, m_Punkt3);
    AddWandpfettenSchnitt(kanten);
    return 1;
}

void CAufschiebling::GetEbenenPunkteOhneZusatz(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, double& dNeigung) const
{
    // This call receives dNeigung by reference as well, so the plane's own pitch must be assigned
    // afterwards.
    GetEbenenPunkte(erster, ursprung, fuss, dNeigung);
    dNeigung = GetNeigung();
}
