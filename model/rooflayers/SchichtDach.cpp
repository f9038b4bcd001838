#include "model/rooflayers/SchichtDach.h"

#include "core/VersionWord.h"
#include "model/layers/Schichten.h"
#include "model/roof/DachKoerper.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/SchichtEditBase.h"

#include <algorithm>

// Its base has a run-time class of its own, which TAM_IMPLEMENT_KOERPER would pass over.
IMPLEMENT_SERIAL(CSchichtDach, CTraegerMultiPlane, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kSchichtDachVersion = 2;
// Version 1 stored no layer.
constexpr WORD kVersionMitSchicht = 2;

// The settings word (Aktualisieren's second argument) and what each bit sets.
enum : int
{
    EinstellungLevelFlaechen = 0x010,
    EinstellungGaupenModus = 0x060,
    EinstellungFenster = 0x080,
    EinstellungKamine = 0x100,
    // The level map's mode, bits 0-1: a change resets the body.
    EinstellungKartenModus = 0x003
};
} // namespace

CSchichtDach::CSchichtDach() : m_pEbenen(new CTraegerMap(nullptr, nullptr, CLevelMap::kStandardEinstellung))
{
}

CSchichtDach::CSchichtDach(BOOL bEinketten, CLevelMap* pParent, CSchicht* pSchicht)
    : m_dwFlags(kStandardFlags),
      m_pEbenen(new CTraegerMap(nullptr, pParent, CLevelMap::kStandardEinstellung)),
      m_pOeffnungen(new CLochContainer(this)), m_pSchicht(pSchicht)
{
    if (bEinketten)
        Einketten(TRUE);
}

CSchichtDach::~CSchichtDach()
{
    RemoveBeobachter(nullptr);
    // While the body is whole: the openings report the faces they leave.
    if (m_pOeffnungen)
        m_pOeffnungen->EntferneOeffnungen(CLochContainer::Alle);
}

void CSchichtDach::BindeSchicht(CSchicht* pSchicht)
{
    if (!m_pSchicht)
        m_pSchicht = pSchicht;
}

// ---- Observers

BOOL CSchichtDach::AddBeobachter(CSchichtEditBase* pBeobachter)
{
    if (!pBeobachter ||
        std::find(m_Beobachter.begin(), m_Beobachter.end(), pBeobachter) != m_Beobachter.end())
        return FALSE;
    m_Beobachter.push_back(pBeobachter);
    pBeobachter->m_Daecher.push_back(this);
    pBeobachter->SchichtDachGeaendert(this, nullptr);
    return TRUE;
}

BOOL CSchichtDach::RemoveBeobachter(CSchichtEditBase* pBeobachter)
{
    BOOL bEntfernt = FALSE;
    for (std::size_t i = m_Beobachter.size(); i-- > 0;)
    {
        CSchichtEditBase* pJeder = m_Beobachter[i];
        if (pBeobachter && pJeder != pBeobachter)
            continue;
        std::erase(pJeder->m_Daecher, this);
        m_Beobachter.erase(m_Beobachter.begin() + static_cast<std::ptrdiff_t>(i));
        pJeder->SchichtDachGeaendert(this, nullptr);
        bEntfernt = TRUE;
    }
    return bEntfernt;
}

void CSchichtDach::BenachrichtigeBeobachter(CTraegerFlaeche* pFlaeche)
{
    // A copy: an observer may detach while it is told.
    const std::vector<CSchichtEditBase*> beobachter = m_Beobachter;
    for (auto it = beobachter.rbegin(); it != beobachter.rend(); ++it)
        (*it)->SchichtDachGeaendert(this, pFlaeche);
}

// ---- Settings and state

// The settings word: bits 0-1 the map's mode, bit 2 the map's bit 3, bit 3 its bit 2, bit 4 level
// areas (flag bit 1), bits 5-6 the dormer mode (1 only when both are set), bit 7 roof windows
// (flag bit 2), bit 8 chimneys (flag bit 3).
BOOL CSchichtDach::SetEinstellung(int nEinstellung)
{
    int nAenderung = 0;
    if (nEinstellung >= 0)
    {
        if ((nEinstellung & EinstellungKartenModus) !=
            static_cast<int>(m_pEbenen->GetEinstellung() & EinstellungKartenModus))
            nAenderung |= EinstellungKartenModus;
        m_pEbenen->SetEinstellung(nEinstellung);
        const auto nimm = [&](int nBit, DWORD dwFlag)
        {
            if (((nEinstellung & nBit) != 0) == ((m_dwFlags & dwFlag) != 0))
                return;
            nAenderung |= nBit;
            m_dwFlags ^= dwFlag;
        };
        nimm(EinstellungLevelFlaechen, LevelFlaechen);
        if (const int nModus = (nEinstellung & EinstellungGaupenModus) / 96; nModus != GetGaupenModus())
        {
            nAenderung |= EinstellungGaupenModus;
            m_dwFlags = (m_dwFlags & ~GaupenModus) | (static_cast<DWORD>(nModus) << 4);
        }
        nimm(EinstellungFenster, Fenster);
        nimm(EinstellungKamine, Kamine);
    }
    const BOOL bEingekettet = (m_dwFlags & Eingekettet) != 0;
    if (!bEingekettet || (nAenderung & EinstellungKartenModus))
    {
        Zuruecksetzen(!bEingekettet);
        return nAenderung != 0;
    }
    if (nAenderung == 0)
        return FALSE;
    if (nAenderung & EinstellungLevelFlaechen)
    {
        m_dwFlags &= ~FlaechenFertig;
        BenachrichtigeBeobachter(nullptr);
    }
    if (nAenderung & EinstellungGaupenModus)
    {
        m_pOeffnungen->EntferneOeffnungen(CLochContainer::Gaupen);
        // The faces hold the dormer openings as curves of their own.
        m_dwFlags &= ~FlaechenFertig;
        // Mode 0 cuts no dormer openings: that stage counts as done.
        m_dwFlags =
            GetGaupenModus() == 0 ? m_dwFlags | GaupenLoecherFertig : m_dwFlags & ~GaupenLoecherFertig;
    }
    // Openings switched off count as made, so that no update makes them; switched on, the next does.
    const auto schalte = [&](int nBit, DWORD dwAn, DWORD dwErzeugt, int nArt)
    {
        if (!(nAenderung & nBit))
            return;
        m_dwFlags = m_dwFlags & dwAn ? m_dwFlags & ~dwErzeugt : m_dwFlags | dwErzeugt;
        if (m_dwFlags & dwErzeugt)
            m_pOeffnungen->EntferneOeffnungen(nArt);
    };
    schalte(EinstellungKamine, Kamine, KamineErzeugt, CLochContainer::Kamine);
    schalte(EinstellungFenster, Fenster, FensterErzeugt, CLochContainer::Fenster);
    m_dwFlags &= ~Abgeglichen;
    return TRUE;
}

void CSchichtDach::Zuruecksetzen(BOOL bNeuGruppieren)
{
    if (bNeuGruppieren)
        m_pEbenen->Neugruppieren();
    m_dwFlags &= ~Berechnet;
    m_pGeloesterDachKoerper = nullptr;
    if (m_pDachKoerper && m_pDachKoerper->GetAnzahlFlaechen() > 0)
    {
        m_pDachKoerper->RemoveAll();
        m_pOeffnungen->EntferneOeffnungen(CLochContainer::Gaupen);
    }
    if (!(m_dwFlags & Eingekettet))
    {
        m_dwFlags &= ~(KamineErzeugt | FensterErzeugt);
        m_pOeffnungen->EntferneOeffnungen(CLochContainer::Alle);
    }
    BenachrichtigeBeobachter(nullptr);
}

void CSchichtDach::TraegerFlaecheGeaendert(CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche || !(m_dwFlags & LevelFlaechen))
        return;
    m_dwFlags &= ~(FlaechenFertig | Abgeglichen);
    BenachrichtigeBeobachter(nullptr);
}

void CSchichtDach::OeffnungGeaendert(CSchichtLoch* pLoch, CTraegerFlaeche* pFlaeche)
{
    (void)pLoch;
    if (!pFlaeche || pFlaeche->GetMultiPlane() != this)
        return;
    // The tile course on the face is redone; the identity itself stays unchanged.
    if (CTraegerKennung* pKennung = pFlaeche->GetKennung())
    {
        pKennung->SetGeaendert(1);
        BenachrichtigeBeobachter(pFlaeche);
    }
}

BOOL CSchichtDach::SetStandardEbene(const CLevelData* pEbene)
{
    if (!m_pEbenen->SetStandard(pEbene))
        return FALSE;
    Zuruecksetzen(FALSE);
    return TRUE;
}

const CEbene* CSchichtDach::GetEbene(const CTraegerFlaeche* pFlaeche)
{
    const CTraegerKennung* pGesucht = pFlaeche ? pFlaeche->GetKennung() : nullptr;
    if (!pGesucht || pFlaeche->GetMultiPlane() != GetTraegerMultiPlane())
        return nullptr;
    Aktualisieren(nullptr, -1);
    for (POSITION position = GetKennungen().GetHeadPosition(); position;)
        if (const CTraegerKennung* pKennung = GetKennungen().GetNext(position); pKennung->Overlaps(*pGesucht))
            return pKennung->GetAnzahlFlaechen() > 0 ? pKennung->GetFlaeche(0)->GetEbene() : nullptr;
    return nullptr;
}

// ---- Stored form

void CSchichtDach::Serialize(CArchive& ar)
{
    CTraegerMultiPlane::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kSchichtDachVersion, 1);
    m_pEbenen->Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_pSchicht << m_pDachKoerper << m_dwFlags << m_pOeffnungen << m_pNaechstes;
        return;
    }
    if (wVersion >= kVersionMitSchicht)
        ar >> m_pSchicht;
    ar >> m_pDachKoerper >> m_dwFlags >> m_pOeffnungen >> m_pNaechstes;
    m_pGeloesterDachKoerper = nullptr;
    m_bLoesungBekannt = false;
    // A body stored without its container gets an empty one, so that no stage meets a null.
    if (!m_pOeffnungen)
        m_pOeffnungen = new CLochContainer(this);
    // The stored link kept the chain's bodies in the file; the chain itself is the load order.
    if (m_dwFlags & Eingekettet)
    {
        m_dwFlags &= ~Eingekettet;
        m_pNaechstes = nullptr;
        Einketten(FALSE);
    }
}
