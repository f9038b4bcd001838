/*
 * Gives sheet-metal bodies their metal pen and layer, keeps their three directions as points of
 * their own, and stores or reads their data after the member body's part.
 */
#include "model/trusses/BlechMultiPlane.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"

IMPLEMENT_SERIAL(CBlechMultiPlane, CHolzMultiPlane, VERSIONABLE_SCHEMA | 3)

CBlechMultiPlane::CBlechMultiPlane()
{
    SetStift(kStift);
    SetLayer(kLayer);
}

void CBlechMultiPlane::SetRichtungen(const CPunkt& normale, const CPunkt& breite, const CPunkt& laenge)
{
    const CPunkt* richtungen[] = {&normale, &breite, &laenge};
    // Fresh copies go into the slots, so the caller's points need not outlive the call.
    for (std::size_t i = 0; i < m_Hilfspunkte.size(); ++i)
        m_Hilfspunkte[i] = new CObjPunkt(*richtungen[i]);
}

void CBlechMultiPlane::Serialize(CArchive& ar)
{
    CHolzMultiPlane::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // The version tests keep older archives aligned: version 1 goes straight from the version to
    // the name.
    if (wVersion >= 3)
        for (CRefPointer<CObjPunkt>& pPunkt : m_Hilfspunkte)
        {
            if (ar.IsStoring())
                ar << pPunkt;
            else
                ar >> pPunkt;
        }
    if (wVersion >= 2)
    {
        if (ar.IsStoring())
            ar << m_pBezugsobjekt;
        else
            ar >> m_pBezugsobjekt;
        m_Bezugspunkt.Serialize(ar);
        m_Bohrungen.Serialize(ar);
    }
    if (ar.IsStoring())
        ar << m_strBezeichnung;
    else
        ar >> m_strBezeichnung;
}
