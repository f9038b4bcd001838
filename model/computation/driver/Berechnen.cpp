// The run of the building computation: scope, phases in their fixed order, and the message about
// failures that the phases met.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/driver/LaufHinweise.h"
#include "model/computation/object/AuswechslungsPruefung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/DachFehlerBericht.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/roof/Dach.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Runs one phase; a failure ends only the phase and is remembered under its name. Dropped here
// because it is not lost: the later phases still bring the rest of the building up to date, and the
// run answers failed and tells it once.
template <class Schritt> void Phase(CStringArray& fehler, LPCTSTR pszName, Schritt&& schritt)
{
    if (!SwallowExceptions(schritt, pszName))
        fehler.Add(pszName);
}

// A stud division on a plane that belongs to a dormer: the dormer owns it, or its plane is one of
// the dormer's roof-plane definitions or walls.
bool LiegtAufGaupe(const CPfostenTeilung& teilung)
{
    const CTraegerFlaeche* pFlaeche = teilung.GetTraegerFlaeche();
    if (!pFlaeche)
        return false;
    CGaupe* pGaupe = nullptr;
    int nSeite = 0;
    return dynamic_cast<const CGaupe*>(teilung.GetBesitzer()) || pFlaeche->GetHausGrund() ||
           pFlaeche->GetGaupenSeite(pGaupe, nSeite);
}
} // namespace

void CGesamtBerechnung::SetBereich(int nBereich, BOOL bArt2, CGeschoss* pGeschoss)
{
    if (nBereich & kBereichWaende)
        m_dwFlags |= kWaende;
    if (nBereich & kBereichDecken)
        m_dwFlags |= kDecken;
    if (nBereich & kBereichDaecher)
        m_dwFlags |= kDaecher;
    if (bArt2)
        m_dwFlags |= kArt2;
    if ((m_dwFlags & kWaende) && !bArt2)
        if (CBauvorhaben* pProjekt = GetBauvorhaben())
        {
            CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
            CRefObjectArray<CGeschoss> geschosse;
            pProjekt->GetGeschosse(geschosse, TRUE);
            for (int i = 0; i < geschosse.GetSize(); ++i)
                if (CGeschoss* pAnderes = geschosse.GetAt(i); pAnderes && pAnderes != pAktuell)
                {
                    pAnderes->SetNeuBerechnen(TRUE);
                    pAnderes->AlleWaendeDirtySetzen();
                }
        }
    if (m_dwFlags & kWaende)
    {
        // The studs of a dormer's walls are laid out afresh from their planes.
        CTypIter<CPfostenTeilung> pfosten;
        for (CPfostenTeilung* pTeilung = pfosten.GetNext(); pTeilung; pTeilung = pfosten.GetNext())
            if (LiegtAufGaupe(*pTeilung))
                pTeilung->SetModus(0);
        // A timber-frame dormer's walls are rebuilt with every computation of the walls.
        CRefObjectArray<CGaupe> gaupen;
        if (const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss())
            pAktuell->GetGaupen(gaupen);
        for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
            if (CGaupe* pGaupe = gaupen.GetAt(i); pGaupe && pGaupe->m_Holzrahmen.m_Value != 0)
            {
                SetHausGrundGeaendert(pGaupe, 1);
                CRefObjectArray<CWand> seiten;
                pGaupe->GetHausseiten(seiten);
                for (int j = seiten.m_nBase; j <= seiten.GetUpperBound(); ++j)
                    if (CWand* pSeite = seiten.GetAt(j))
                        pSeite->SetBerechnen(TRUE);
            }
    }
    if (pGeschoss && nBereich == kBereichWaende)
    {
        pGeschoss->SetNeuBerechnen(TRUE);
        pGeschoss->AlleWaendeDirtySetzen();
    }
}

void CGesamtBerechnung::BerechneBereich(int nBereich, BOOL bArt2, CGeschoss* pGeschoss, BOOL bStandardHoelzer,
                                        BOOL bSchichtHoelzer)
{
    SetBereich(nBereich, bArt2, pGeschoss);
    if (m_dwFlags & (kWaende | kDecken))
    {
        if (bStandardHoelzer)
            m_dwFlags |= kStandardHoelzer;
        if (bSchichtHoelzer)
            m_dwFlags |= kSchichtHoelzer;
    }
    Berechnen(FALSE, bStandardHoelzer, bSchichtHoelzer);
}

BOOL CGesamtBerechnung::Berechnen(BOOL bDachGeometrie, BOOL bStandardHoelzer, BOOL bSchichtHoelzer)
{
    if (m_bLaeuft)
    {
        m_bNachlauf = TRUE;
        m_bNachlaufArgumente[0] |= bDachGeometrie;
        m_bNachlaufArgumente[1] |= bStandardHoelzer;
        m_bNachlaufArgumente[2] |= bSchichtHoelzer;
        return TRUE;
    }
    m_Fehler.RemoveAll();
    m_bLaeuft = TRUE;
    CGesamtBerechnung* const pVorige = s_pLaufende;
    s_pLaufende = this;
    for (BOOL bNochmal = TRUE; bNochmal;)
    {
        m_bNachlauf = FALSE;
        m_bNachlaufArgumente[0] = m_bNachlaufArgumente[1] = m_bNachlaufArgumente[2] = FALSE;
        try
        {
            BerechneEinmal(bDachGeometrie, bStandardHoelzer, bSchichtHoelzer);
        }
        catch (...)
        {
            m_bLaeuft = FALSE;
            s_pLaufende = pVorige;
            if (!s_pLaufende)
                TeileLaufHinweiseMit();
            throw;
        }
        bNochmal = m_bNachlauf;
        bDachGeometrie = m_bNachlaufArgumente[0];
        bStandardHoelzer = m_bNachlaufArgumente[1];
        bSchichtHoelzer = m_bNachlaufArgumente[2];
    }
    m_bLaeuft = FALSE;
    s_pLaufende = pVorige;
    if (!s_pLaufende)
        TeileLaufHinweiseMit();
    return MeldeFehler();
}

void CGesamtBerechnung::BerechneEinmal(BOOL bDachGeometrie, BOOL bStandardHoelzer, BOOL bSchichtHoelzer)
{
    if (!IsAktiv())
        return;
    CDataBase* pDataBase = GetDataBase();
    if (!pDataBase || pDataBase->IsEmpty())
        return;
    if (bDachGeometrie)
        m_dwFlags |= kDachGeometrie;
    CBerechnungsPhasen& phasen = CBerechnungsPhasen::Get();
    phasen.ResetSparrenCache();
    Phase(m_Fehler, "AktualisiereGeschosse", [&] { phasen.AktualisiereGeschosse(); });
    Phase(m_Fehler, "BerechneGeometrie", [&] { BerechneGeometrie(bDachGeometrie); });
    Phase(m_Fehler, "BerechneWaende", [&] { phasen.BerechneWaende(bStandardHoelzer, bSchichtHoelzer); });
    Phase(m_Fehler, "BerechneDecken", [&] { BerechneDecken(bStandardHoelzer, bSchichtHoelzer, FALSE); });
    Phase(m_Fehler, "PruefeAuswechslungen", [] { PruefeAuswechslungen(); });
    m_Buffer.LoescheZaehler();
    Phase(m_Fehler, "AutomatischeBearbeitungen", [&] { phasen.AutomatischeBearbeitungen(); });
    m_LuegenBalken.Start(CString(), 1);
    m_LuegenBalken.Ende();
    if (m_pTraegerMultiPlane)
        Phase(m_Fehler, "Abschliessen", [&] { m_pTraegerMultiPlane->Abschliessen(); });
    m_dwFlags &= kAn;
}

BOOL CGesamtBerechnung::BerechneHoelzer()
{
    CBerechnungsPhasen& phasen = CBerechnungsPhasen::Get();
    m_Fehler.RemoveAll();
    CGesamtBerechnung* const pVorige = s_pLaufende;
    s_pLaufende = this;
    Phase(m_Fehler, "BerechneDachHoelzer", [&] { BerechneDachHoelzer(); });
    Phase(m_Fehler, "BerechneWandHoelzer", [&] { phasen.BerechneWandHoelzer(); });
    Phase(m_Fehler, "BerechneDeckenHoelzer", [&] { BerechneDeckenHoelzer(); });
    s_pLaufende = pVorige;
    m_Buffer.LoescheAlleZaehler();
    if (!s_pLaufende)
        TeileLaufHinweiseMit();
    return MeldeFehler();
}

BOOL KompletteNeuberechnung()
{
    // Emptied, the roof object computes nothing until each ground plan hands it its roof again.
    EntferneEinzelDach(nullptr);
    BOOL bDaecher = TRUE;
    CBauvorhaben* pProjekt = GetBauvorhaben();
    if (CGeschoss* pDachgrund = pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr)
    {
        for (int i = 1; i <= pDachgrund->GetAnzahlHausGruende(); ++i)
            pDachgrund->GetHausGrund(i)->FordereDachAn();
        bDaecher = pDachgrund->BerechneDaecher();
        // A roof that cannot be computed yet is no failure of the roof computation, which leaves
        // it quietly while the plan is entered; asked for the whole building, the user learns why
        // it has no roof.
        for (int i = 1; i <= pDachgrund->GetAnzahlHausGruende(); ++i)
            if (CHausGrund* pHausGrund = pDachgrund->GetHausGrund(i);
                !pHausGrund->IsUngueltig() && !pHausGrund->IsGaupe())
                if (const int nSeite = pHausGrund->GetUndefinierteSeite())
                {
                    MeldeDachFehler({IDS_HAUSSEITE_NICHT_BERECHENBAR, nSeite, 0}, "START");
                    bDaecher = FALSE;
                }
    }
    // A roof that failed was told; the building is still computed, from the roofs that stand: the
    // roof object was emptied above, and what was built on the roofs it held must follow.
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    const BOOL bGebaeude = !pBerechnung || pBerechnung->Berechnen(TRUE, TRUE, TRUE);
    const CDach* pDach = GetDachObjekt();
    return bDaecher && bGebaeude && !(pDach && pDach->HatGestopptesDach());
}

void VermerkeBerechnungsFehler(LPCTSTR pszWas)
{
    if (CGesamtBerechnung* pLaufende = CGesamtBerechnung::GetLaufende())
        pLaufende->m_Fehler.Add(pszWas);
    else
        CFortschrittsAnzeige::Get().Melde(LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG));
}

BOOL CGesamtBerechnung::MeldeFehler()
{
    if (m_Fehler.IsEmpty())
        return TRUE;
    CFortschrittsAnzeige::Get().Melde(LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG));
    return FALSE;
}
