/*
 * Keeps the data of a purlin bracket: its pattern with the checked values, and the position that
 * ties one pattern to one purlin member. The position stores only the purlin and asks it for its
 * current position whenever frame, carrier planes or dependants are needed. It enters itself among
 * that position's dependants, and the change notice then runs through NeuBerechnen into the base
 * class's Berechnen. A missing purlin, or one without a position, is tolerated throughout.
 */
#include "model/computation/Konsole.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/carriers/TraegerArray.h"
#include "model/members/Holz.h"
#include "values/ValueArchive.h"

#include <utility>

IMPLEMENT_SERIAL(CKonsole, CHolzMuster, VERSIONABLE_SCHEMA | CKonsole::kVersion)
IMPLEMENT_SERIAL(CPositionKonsole, CBasePosition, VERSIONABLE_SCHEMA | CKonsole::kVersion)

// ---- the pattern

CKonsole::CKonsole(BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(TRUE);
}

// The head is copied here too, unlike in UebernimmWerte, so the copy starts out under the same
// purlin end.
CKonsole::CKonsole(const CKonsole& andere, BOOL bSpeichern)
    : CHolzMuster(andere), m_iPfettenKopf(andere.m_iPfettenKopf), m_iAnzahlHoelzer(andere.m_iAnzahlHoelzer),
      m_iAnzahlBohrungen(andere.m_iAnzahlBohrungen), m_dBohrAbstandKopf(andere.m_dBohrAbstandKopf),
      m_dBohrAbstand(andere.m_dBohrAbstand), m_dAbstandKopf(andere.m_dAbstandKopf),
      m_dUeberWand(andere.m_dUeberWand)
{
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CKonsole::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, CKonsole::kVersion, CKonsole::kHoechsteVersion, 1);
    // The order is the archive layout and differs from the order of the members: the number of
    // pieces comes after the drilling values. Moving an item would misread existing archives.
    SerializeItems(ar, m_iPfettenKopf, m_iAnzahlBohrungen, m_dBohrAbstandKopf, m_dBohrAbstand,
                   m_iAnzahlHoelzer);
    // All four set-backs and then all four reaches are stored whatever the number of pieces, so a
    // bracket of 2 pieces still writes eight distances.
    for (Double& dAbstand : m_dAbstandKopf)
        SerializeItems(ar, dAbstand);
    for (Double& dUeber : m_dUeberWand)
        SerializeItems(ar, dUeber);
    // The pieces are read from the four pairs: a larger count is damage.
    if (ar.IsLoading() && !IstHoelzerAnzahlGueltig(m_iAnzahlHoelzer.m_Value))
        AfxThrowArchiveException(CArchiveException::badSchema);
}

void CKonsole::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    // The head is left out, so it gets no entry here. The array indices are written out, so a
    // larger kMaxHoelzer needs further rows.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_KONSOLE_BREITE, &GetBreite()->m_Wert},
        {IDS_KONSOLE_STAERKE, &GetStaerke()->m_Wert},
        {IDS_KONSOLE_ANZAHL_HOELZER, &m_iAnzahlHoelzer},
        {IDS_KONSOLE_ANZAHL_BOHRUNGEN, &m_iAnzahlBohrungen},
        {IDS_KONSOLE_BOHRABSTAND_KOPF, &m_dBohrAbstandKopf},
        {IDS_KONSOLE_BOHRABSTAND, &m_dBohrAbstand},
        {IDS_KONSOLE_ABSTAND_KOPF1, &m_dAbstandKopf[0]},
        {IDS_KONSOLE_ABSTAND_KOPF2, &m_dAbstandKopf[1]},
        {IDS_KONSOLE_ABSTAND_KOPF3, &m_dAbstandKopf[2]},
        {IDS_KONSOLE_ABSTAND_KOPF4, &m_dAbstandKopf[3]},
        {IDS_KONSOLE_UEBER_WAND1, &m_dUeberWand[0]},
        {IDS_KONSOLE_UEBER_WAND2, &m_dUeberWand[1]},
        {IDS_KONSOLE_UEBER_WAND3, &m_dUeberWand[2]},
        {IDS_KONSOLE_UEBER_WAND4, &m_dUeberWand[3]},
    };
    AddWerte(werte);
}

// Only the number of pieces can be refused: 4 gives 0, 5 or -1 gives -1. Any other id is accepted
// unchecked.
int CKonsole::CheckWert(UINT nValueId) const
{
    if (nValueId == IDS_KONSOLE_ANZAHL_HOELZER && !IstHoelzerAnzahlGueltig(m_iAnzahlHoelzer.m_Value))
        return -1;
    return 0;
}

void CKonsole::UebernimmWerte(const CKonsole& quelle)
{
    CopyFrom(quelle);
    m_iAnzahlHoelzer = quelle.m_iAnzahlHoelzer;
    m_iAnzahlBohrungen = quelle.m_iAnzahlBohrungen;
    m_dBohrAbstandKopf = quelle.m_dBohrAbstandKopf;
    m_dBohrAbstand = quelle.m_dBohrAbstand;
    m_dAbstandKopf = quelle.m_dAbstandKopf;
    m_dUeberWand = quelle.m_dUeberWand;
    // Only the state changes; the value stays, so a bracket under head 6 remains there when it
    // takes values from one under head 5.
    m_iPfettenKopf.m_Status = CBasisWert::kSet;
}

BOOL CKonsole::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const auto* pKonsole = dynamic_cast<const CPositionKonsole*>(&position);
    const CHolz* pPfette = pKonsole ? pKonsole->GetPfette() : nullptr;
    if (const CBasePosition* pPfettenPosition = pPfette ? pPfette->GetPosition() : nullptr)
    {
        const std::array<CPunkt, 4>& rahmen = pPfettenPosition->GetRahmen();
        x = rahmen[0];
        y = rahmen[1];
        z = rahmen[2];
        bezug = rahmen[3];
    }
    // TRUE also when no frame was found; the four outputs then keep what the caller put in.
    return TRUE;
}

// ---- the position

CPositionKonsole::CPositionKonsole(CHolz* pPfette, CKonsole* pMuster)
    : CBasePosition(pMuster, FALSE), m_pPfette(pPfette)
{
    AddToDataBase(FALSE);
    // Needs m_pPfette, which the initialiser list has already set.
    if (CBasePosition* pPfettenPosition = GetPfettenPosition())
        pPfettenPosition->AddAbhaengigen(this);
}

CPositionKonsole::~CPositionKonsole()
{
    if (CBasePosition* pPfettenPosition = GetPfettenPosition())
        pPfettenPosition->EntferneAbhaengigen(this);
}

void CPositionKonsole::Serialize(CArchive& ar)
{
    CBasePosition::Serialize(ar);
    SerializeVersion(ar, CKonsole::kVersion, CKonsole::kHoechsteVersion, 1);
    if (ar.IsStoring())
        ar.WriteObject(static_cast<CHolz*>(m_pPfette));
    else
        m_pPfette = ReadObjectOf<CHolz>(ar);
}

CHolz* CPositionKonsole::GetPfette() const
{
    return m_pPfette;
}

CKonsole* CPositionKonsole::GetKonsole() const
{
    return dynamic_cast<CKonsole*>(GetMuster());
}

CBasePosition* CPositionKonsole::GetPfettenPosition() const
{
    return m_pPfette ? m_pPfette->GetPosition() : nullptr;
}

void CPositionKonsole::NeuBerechnen()
{
    CTraegerArray flaechen;
    Berechnen(flaechen);
}

CTraegerFlaeche* CPositionKonsole::GetTraegerFlaeche() const
{
    const CBasePosition* pPfettenPosition = GetPfettenPosition();
    return pPfettenPosition ? pPfettenPosition->GetTraegerFlaeche() : nullptr;
}

// Without a purlin position neither pointer is written, so the caller must initialise both.
void CPositionKonsole::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    if (const CBasePosition* pPfettenPosition = GetPfettenPosition())
        pPfettenPosition->GetTraegerFlaechen(pErste, pZweite);
}

int CPositionKonsole::OnPositionGeaendert()
{
    NeuBerechnen();
    return 0;
}
