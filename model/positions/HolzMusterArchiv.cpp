// The stored forms of the member patterns: the pattern, the point-placed pattern and the rafter
// pattern.
#include "model/positions/HolzMuster.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "values/ValueArchive.h"

namespace
{
// Versions 2 to 6 hold a head pattern in its own form, read into the pattern's own head pattern.
void LiesKopfMusterAnOrt(CArchive& ar, CRefPointer<CKopfMuster>& pKopfMuster)
{
    if (!pKopfMuster)
        pKopfMuster = new CKopfMuster;
    pKopfMuster->Serialize(ar);
}
} // namespace

void CHolzMuster::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CHolzMuster", ar);
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 8, 2);
    trace.Version(wVersion);
    if (wVersion >= 8)
        SerializeItems(ar, m_ZusatzAngabe);
    if (wVersion >= 6)
        SerializeItems(ar, m_ZusatzTyp);
    if (wVersion >= 5)
        SerializeItems(ar, m_pQuerschnitt);
    else
    {
        // Before the cross-section was stored as an object the pattern held its width and
        // thickness, read into the cross-section it already has.
        Dimension& querschnitt = GetQuerschnitt();
        querschnitt.Breite.Serialize(ar);
        querschnitt.Staerke.Serialize(ar);
    }
    if (wVersion >= 7)
        SerializeItems(ar, m_pKopfMusterAnfang, m_pKopfMusterEnde);
    else
    {
        LiesKopfMusterAnOrt(ar, m_pKopfMusterAnfang);
        LiesKopfMusterAnOrt(ar, m_pKopfMusterEnde);
    }
    if (wVersion >= 4)
        SerializeItems(ar, m_Merkmal);
    else if (wVersion == 3)
    {
        // Version 3 holds the bare number.
        LONG nMerkmal = 0;
        ar >> nMerkmal;
        m_Merkmal.m_Value = nMerkmal;
    }
    SerializeItems(ar, m_Winkel1, m_Winkel2, m_Winkel3, m_Variante);
}

void CAufPunktHolz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CAufPunktHolz", ar);
    CHolzMuster::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 2, 1));
    SerializeItems(ar, m_PunktX, m_PunktY, m_PunktZ);
}

void CSparren::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    if (SerializeVersion(ar, 2, 1) == 2)
        m_Traufschalung.Serialize(ar);
    else
        m_Traufschalung.LiesVersion1(ar);
}
