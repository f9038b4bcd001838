#include "sheets/ogl/WZTrimmen.h"

#include "model/machining/DoppelSchnitt.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZAbschneiden.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
constexpr UINT kKantenKoepfe = IDS_HE_TRIMMEN_KANTE_WAHL;
constexpr UINT kHolzKoepfe = IDS_HE_TRIMMEN_HOLZ_WAHL;
constexpr UINT kSpitzKoepfe = ID_HE_TRIMMEN_SPITZ;
constexpr UINT kStumpfKoepfe = ID_HE_TRIMMEN_STUMPF;
constexpr UINT kSchneidendesHolz = IDS_HE_ABSCHNEIDEN_HOLZ_HART;
constexpr UINT kSchnittKante = IDS_HE_TRIMMEN_SCHNITTKANTE;
constexpr UINT kSpitzErsteKante = IDS_HE_TRIMMEN_SPITZ_ERSTE_KANTE;
constexpr UINT kSpitzZweiteKante = IDS_HE_TRIMMEN_SPITZ_ZWEITE_KANTE;
constexpr UINT kStumpfErsteKante = IDS_HE_TRIMMEN_STUMPF_ERSTE_KANTE;
constexpr UINT kStumpfZweiteKante = IDS_HE_TRIMMEN_STUMPF_ZWEITE_KANTE;

// The commands start their first step as soon as the sheets are there.
const struct CTrimmenAnmeldung
{
    CTrimmenAnmeldung() { RegistriereHolzeditWerkzeug("CWZTrimmenHolzWahl", &CWZTrimmenHolzWahl::Starte); }
} s_trimmenAnmeldung;

// The first and the second option word of a head or member step.
WORD AuswahlFlags(UINT nToolId)
{
    return nToolId == kSchneidendesHolz || nToolId == kSpitzKoepfe || nToolId == kStumpfKoepfe
               ? 0
               : CWZGOAuswahlBase::kKeinEinzelStart;
}
WORD AuswahlAnzahl(UINT nToolId)
{
    return nToolId == kSchneidendesHolz ? 1 : 0;
}

CWZBase* StarteKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                          const CRefPointer<CGraphObjArray>& koepfe, const CEbene& ersteEbene = CEbene())
{
    return StarteBearbeitungsWahl([&] { return new CWZTrimmenKantenWahl(nToolId, pBlatt, pBereich, koepfe, ersteEbene); },
                                  "Fehler in CWZTrimmenKantenWahl");
}
} // namespace

// ---- CWZTrimmenHolzWahl

CWZTrimmenHolzWahl::CWZTrimmenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                       const CRefPointer<CGraphObjArray>& vorwahl)
    : CWZGraphObjAuswahl<CGOWahlMultiPlane>(nToolId, pBlatt, pBereich, this, AuswahlFlags(nToolId),
                                            AuswahlAnzahl(nToolId), nullptr, nullptr, 0, BearbeitungsWahlOptionen()),
      m_pVorwahl(vorwahl)
{
    BildeKandidaten();
}

CWZBase* CWZTrimmenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                    CRefPointer<CGraphObjArray>& vorwahl, int)
{
    // The trims at a moved edge wait for their edge move.
    if (nToolId == IDS_HE_TRIMMEN_CURSOR_WAHL || nToolId == IDS_HE_TRIMMEN_PARALLEL_WAHL)
        return CWZHolzeditPlatzhalter::Starte(nToolId, pBlatt, pBereich);
    return StarteBearbeitungsWahl([&] { return new CWZTrimmenHolzWahl(nToolId, pBlatt, pBereich, vorwahl); },
                                  "Fehler in CWZTrimmenHolzWahl");
}

void CWZTrimmenHolzWahl::BildeKandidaten()
{
    if (GetToolID() == kSchneidendesHolz)
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kGanzesHolz});
    else
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
}

void CWZTrimmenHolzWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
        if (gewaehlt.empty())
            return;
        CArbeitsBlatt* pBlatt = GetBlatt();
        pBlatt->AddSelektion(GetToolID(), TRUE);
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        if (GetToolID() == kSchneidendesHolz)
        {
            SchneideAnHolz(gewaehlt);
            return;
        }
        const CRefPointer<CGraphObjArray> weiter = RueckwaertsGesammelt(gewaehlt);
        CArbeitsBereich* pBereich = GetBereich();
        switch (GetToolID())
        {
        case kKantenKoepfe:
            StarteKantenWahl(kSchnittKante, pBlatt, pBereich, weiter);
            break;
        case kSpitzKoepfe:
            StarteKantenWahl(kSpitzErsteKante, pBlatt, pBereich, weiter);
            break;
        case kStumpfKoepfe:
            StarteKantenWahl(kStumpfErsteKante, pBlatt, pBereich, weiter);
            break;
        case kHolzKoepfe:
            StarteBearbeitungsWahl([&] { return new CWZTrimmenHolzWahl(kSchneidendesHolz, pBlatt, pBereich, weiter); },
                                   "Fehler in CWZTrimmenHolzWahl");
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZTrimmenHolzWahl::TCB_OnEnd ");
    }
}

void CWZTrimmenHolzWahl::SchneideAnHolz(const std::vector<CGOWahlMultiPlane*>& gewaehlt)
{
    // The member picked last.
    CHolz* pAn = gewaehlt.back()->GetHolz();
    for (CGOWahlMultiPlane* pKopf : GewaehlteKoepfe(m_pVorwahl))
    {
        CHolz& holz = *pKopf->GetHolz();
        if (!pAn || &holz == pAn)
            continue;
        // The project store holds the cut from here on.
        const CRefPointer<CSchnittBearbeitung> pSchnitt(
            new CSchnittBearbeitung(*pAn, holz, pKopf->GetTeil(), CSchnittBearbeitung::kModusHolz));
        AktualisiereVonHandBearbeitet(holz);
    }
    SchliesseBearbeitungAb(GetBlatt(), {}, ID_HE_TRIMMEN_HOLZ);
}

// ---- CWZTrimmenKantenWahl

CWZTrimmenKantenWahl::CWZTrimmenKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                           const CRefPointer<CGraphObjArray>& koepfe, const CEbene& ersteEbene)
    : CWZKantenAuswahl<CKante>(nToolId, pBlatt, pBereich, this, 0, 1, nullptr, nullptr, 0,
                               BearbeitungsWahlOptionen()),
      m_pKoepfe(koepfe), m_ErsteEbene(ersteEbene)
{
    BildeKandidaten();
}

void CWZTrimmenKantenWahl::BildeKandidaten()
{
    LadeZeichnungsKanten(*this);
}

void CWZTrimmenKantenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CKante*> kanten = GetAuswahlObjekte();
        if (kanten.empty())
            return;
        CArbeitsBlatt* pBlatt = GetBlatt();
        pBlatt->AddSelektion(GetToolID(), TRUE);
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        const CKante& kante = *kanten.front();
        // The plane that holds the edge and the view.
        const CEbene ebene(*kante.GetAnfangsPunkt(), GetBlickrichtung(GetBereich()), kante.GetRichtung());
        switch (GetToolID())
        {
        case kSchnittKante:
            SchneideAnEbene(ebene);
            break;
        case kSpitzErsteKante:
            StarteKantenWahl(kSpitzZweiteKante, pBlatt, GetBereich(), m_pKoepfe, ebene);
            break;
        case kStumpfErsteKante:
            StarteKantenWahl(kStumpfZweiteKante, pBlatt, GetBereich(), m_pKoepfe, ebene);
            break;
        case kSpitzZweiteKante:
            SchneideDoppelt(ebene, false);
            break;
        case kStumpfZweiteKante:
            SchneideDoppelt(ebene, true);
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZTrimmenKantenWahl::TCB_OnEnd ");
    }
}

void CWZTrimmenKantenWahl::SchneideAnEbene(const CEbene& ebene)
{
    const std::vector<CGOWahlMultiPlane*> koepfe = GewaehlteKoepfe(m_pKoepfe);
    if (ebene.IsValid() && !koepfe.empty() && !LaeuftParallel(*koepfe.front()->GetHolz(), ebene))
        for (CGOWahlMultiPlane* pKopf : koepfe)
        {
            CHolz& holz = *pKopf->GetHolz();
            if (LaeuftParallel(holz, ebene))
                continue;
            // The project store holds the cut from here on.
            const CRefPointer<CSchnittBearbeitung> pSchnitt(
                new CSchnittBearbeitung(holz, ebene, pKopf->GetTeil(), CSchnittBearbeitung::kModusEbene));
            AktualisiereVonHandBearbeitet(holz);
        }
    SchliesseBearbeitungAb(GetBlatt(), {}, ID_HE_TRIMMEN_KANTE);
}

void CWZTrimmenKantenWahl::SchneideDoppelt(const CEbene& ebene, bool bStumpf)
{
    if (ebene.IsValid() && m_ErsteEbene.IsValid())
        for (CGOWahlMultiPlane* pKopf : GewaehlteKoepfe(m_pKoepfe))
        {
            CHolz& holz = *pKopf->GetHolz();
            // The project store holds the double cut from here on.
            const CRefPointer<CDoppelSchnitt> pSchnitt(
                new CDoppelSchnitt(holz, ebene, m_ErsteEbene, pKopf->GetTeil(), bStumpf));
            AktualisiereVonHandBearbeitet(holz);
        }
    SchliesseBearbeitungAb(GetBlatt(), {}, bStumpf ? ID_HE_TRIMMEN_STUMPF : ID_HE_TRIMMEN_SPITZ);
}
