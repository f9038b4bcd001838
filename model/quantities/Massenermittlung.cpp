/*
 * Measures the open project in two ways: one pass that fills the fixed totals, and a loop over the
 * numbered catalogue entries. Both create the planing calculator and the roof-plane information
 * for the run, and a scope guard ends the progress and drops these helpers again, even when a
 * measure throws. Totals and roof areas stay readable afterwards. The program's shared take-off is
 * created on demand and deleted explicitly.
 */
#include "model/quantities/Massenermittlung.h"

#include "model/members/Hobeln.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/MassenDienste.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "model/services/FortschrittsAnzeige.h"

namespace
{
CMassenermittlung* g_pMassenermittlung = nullptr;

// Ends a computation's progress and its auxiliary objects however it ends.
class CBerechnungsKlammer
{
public:
    // Holds only a reference, so the take-off has to outlive the guard; both users declare it as a
    // local in one of the take-off's own methods.
    explicit CBerechnungsKlammer(CMassenermittlung& massen) : m_Massen(massen) {}
    ~CBerechnungsKlammer()
    {
        CFortschrittsAnzeige::Get().EndProgress();
        m_Massen.BeendeHilfsobjekte();
    }
    CBerechnungsKlammer(const CBerechnungsKlammer&) = delete;
    CBerechnungsKlammer& operator=(const CBerechnungsKlammer&) = delete;

private:
    CMassenermittlung& m_Massen;
};
} // namespace

const char* const CMassenermittlung::kFortschrittsText = "Massenermittlung";

CMassenermittlung::CMassenermittlung() = default;

// Defined here rather than in the header, where the types behind the unique_ptr members are only
// forward-declared and could not be deleted.
CMassenermittlung::~CMassenermittlung()
{
    BeendeHilfsobjekte();
}

void CMassenermittlung::ErzeugeEintraege(const CString& textDatei)
{
    // The catalogue has to exist first, because LeseTexte attaches user texts to entries it finds
    // by key.
    ErzeugeKatalog();
    ErzeugeUeberschriften();
    if (!textDatei.IsEmpty())
        LeseTexte(textDatei);
}

void CMassenermittlung::ErzeugeHilfsobjekte()
{
    m_pHobeln = new CHobeln;
    // BeendeHilfsobjekte leaves the areas of the previous run in place for GetDachflaechen, so
    // they are emptied here.
    m_Dachflaechen.RemoveAll();
    m_pDachflaechenInfo = std::make_unique<CDachflaechenInfo>(m_Dachflaechen);
    m_Ueberstandsflaechen.RemoveAll();
    m_UeberstandsTraeger.clear();
    // This object is gone at the end of the method; only what it leaves in the two arrays remains.
    // They are cleared together because they correspond index by index.
    CDachflaechenInfo ueberstaende(m_Ueberstandsflaechen, m_UeberstandsTraeger);
}

void CMassenermittlung::BeendeHilfsobjekte()
{
    m_pHobeln = nullptr;
    m_pDachflaechenInfo.reset();
}

CHobeln* CMassenermittlung::GetHobeln() const
{
    return m_pHobeln;
}

void CMassenermittlung::Schritt()
{
    // Reports before counting on: the first call in Berechne shows 0 and the twenty-first shows
    // 20, equal to kSchritte. Another measure needs its own Schritt and a kSchritte raised by one.
    CFortschrittsAnzeige::Get().SetProgress(m_Schritt);
    ++m_Schritt;
}

void CMassenermittlung::Berechne()
{
    CFortschrittsAnzeige& anzeige = CFortschrittsAnzeige::Get();
    m_Schritt = 0;
    anzeige.StartProgress(0, kSchritte);
    anzeige.SetText(kFortschrittsText);
    const CBerechnungsKlammer klammer(*this);
    Schritt();
    Schritt();
    // Has to precede the measures, since planing and roof areas are read from these helpers.
    ErzeugeHilfsobjekte();
    Schritt();

    SMassenSummen& s = m_Summen;
    MesseHolz(s.m_HolzVolumen, s.m_HolzLaenge);
    Schritt();
    MesseSchifter(s.m_SchifterAnzahl, s.m_SchifterLaenge);
    Schritt();
    MesseGratsparren(s.m_GratLaenge);
    Schritt();
    MesseGaupen(s.m_GaupenAnzahl, s.m_GaupenLaenge, s.m_GaupenVolumen);
    Schritt();
    MesseFachwerk(s.m_FachwerkLaenge);
    Schritt();
    ZaehleSparrenkoepfe(s.m_Sparrenkoepfe);
    Schritt();
    ZaehleGratsparrenkoepfe(s.m_Gratsparrenkoepfe);
    Schritt();
    MesseHobeln(s.m_HobelLaenge);
    Schritt();
    ZaehlePfettenkoepfe(s.m_Pfettenkoepfe);
    Schritt();
    MesseDachflaeche(s.m_Dachflaeche);
    Schritt();
    s.m_Traufschalung = m_pDachflaechenInfo ? m_pDachflaechenInfo->GetTraufe() : 0.0;
    Schritt();
    SammleBolzen(s.m_Bolzen);
    Schritt();
    ZaehleBetonanker(s.m_Betonanker);
    Schritt();
    SammleRispenbaender(m_Rispenbaender, 0);
    Schritt();
    ZaehlePfettenanker(s.m_Pfettenanker, s.m_PfettenankerGeschaetzt);
    Schritt();
    MesseStellbretter(s.m_StellbrettAnzahl, s.m_StellbrettLaenge);
    Schritt();
    ZaehleSparrennaegel(s.m_Sparrennaegel, 1);
    Schritt();
    ZaehleBalkenschuhe(s.m_Balkenschuhe);
    Schritt();
}

void CMassenermittlung::BerechneEintraege(int anzahl)
{
    ErzeugeHilfsobjekte();
    CFortschrittsAnzeige& anzeige = CFortschrittsAnzeige::Get();
    anzeige.StartProgress(0, anzahl);
    anzeige.SetText(kFortschrittsText);
    const CBerechnungsKlammer klammer(*this);
    int nSchritt = 0;
    for (const std::unique_ptr<CMEXEintrag>& pEintrag : m_Eintraege)
    {
        // Skipping computed entries lets a later run measure just the newly chosen ones.
        if (pEintrag->m_Nr == 0 || pEintrag->m_bBerechnet)
            continue;
        anzeige.SetText(CString(kFortschrittsText) + " " + pEintrag->GetAnzeigetext(true));
        anzeige.SetProgress(++nSchritt);
        pEintrag->Berechne();
    }
}

CMassenermittlung& GetMassenermittlung()
{
    if (!g_pMassenermittlung)
    {
        // Stored before the catalogue is built: a failure to read the user's texts leaves the
        // catalogue whole, and the next call finds it.
        g_pMassenermittlung = new CMassenermittlung;
        g_pMassenermittlung->ErzeugeEintraege(CMassenDienste::Get().GetTextDatei());
    }
    return *g_pMassenermittlung;
}

void LoescheMassenermittlung()
{
    delete g_pMassenermittlung;
    // Reset so that a later GetMassenermittlung builds a new take-off instead of returning the
    // deleted one.
    g_pMassenermittlung = nullptr;
}
