/*
 * Lays purlins in a roof layer and joins each one to the rafters it meets. A division bound to the
 * layer works out the range up the slope and its end positions, and its pattern turns a position's
 * value into the frame in which the member is built. Once the body exists, the pattern attaches
 * the butt joint, then the cogs, then the bolts. Copies of a pattern share one template joint by
 * pointer, while the bolting values are fetched afresh from the division's pattern at each run.
 * The division must therefore have its pattern and carrier face before it is computed.
 */
#include "model/computation/Koppelpfette.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/KoppelpfetteStoss.h"
#include "model/computation/LattenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/Kamm.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/KoppelpfetteIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CKoppelpfette, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKoppelpfetteTeilung, CTeilung, VERSIONABLE_SCHEMA | 1)

// ---- the pattern

CKoppelpfette::CKoppelpfette(const CKoppelpfetteschicht* pSchicht, BOOL bSpeichern)
{
    if (const Datensatz_Koppelpfette* pDatensatz = pSchicht ? pSchicht->GetKoppelpfetteDatensatz() : nullptr)
    {
        SetzeGesetzt(m_Variante, static_cast<int>(IDS_KIND_LAP_JOINTED_PURLIN));
        // The width starts at 0, the same value EntfernePfetten sets, so a new division lays no
        // purlins until it is given a width.
        SetQuerschnitt(0.0, pDatensatz->Staerke.m_Value);
    }
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CKoppelpfette::CKoppelpfette(const CKoppelpfette& andere, BOOL bSpeichern)
    : CHolzMuster(andere, FALSE), m_Schalter1(andere.m_Schalter1), m_Schalter2(andere.m_Schalter2),
      m_Bohrdurchmesser(andere.m_Bohrdurchmesser), m_pVorlage(andere.m_pVorlage)
{
    // The base is copied with FALSE, so the pattern enters the store only here, when its bolting
    // values and template are in place.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKoppelpfette::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    // Keeps a place in the stream. It has to be written and read although its value is dropped, or
    // the switches and the diameter after it would be read from the wrong place.
    Double unbenutzt;
    if (ar.IsStoring())
        ar << m_pVorlage << unbenutzt;
    else
        ar >> m_pVorlage >> unbenutzt;
    SerializeItems(ar, m_Schalter1, m_Schalter2, m_Bohrdurchmesser);
}

void CKoppelpfette::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_KOPPELPFETTE_BREITE, &GetBreite()->m_Wert},
                                                  {IDS_KOPPELPFETTE_STAERKE, &GetStaerke()->m_Wert},
                                                  {IDS_KOPPELPFETTE_BOHRDURCHMESSER, &m_Bohrdurchmesser},
                                                  {IDS_KOPPELPFETTE_SCHALTER1, &m_Schalter1},
                                                  {IDS_KOPPELPFETTE_SCHALTER2, &m_Schalter2}};
    AddWerte(werte);
}

BOOL CKoppelpfette::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                    const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    // The cast is needed because AlsTeilungsPosition is not const; the position is only read here.
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    if (!pTraeger || !pTeilung)
        return FALSE;
    x = pTraeger->GetRichtungsvektor();
    y = pTraeger->GetSteigungsvektor();
    z = *pTraeger->GetNormale();
    // With a position value of 1.2 the origin lies at the division's origin plus 1.2 times the
    // slope vector. The outputs are set only after both tests, so a FALSE leaves the caller's
    // vectors untouched.
    bezug = pTeilung->GetUrsprung() + pPosition->GetPosition() * y;
    return TRUE;
}

CKoppelpfette_Stoss& CKoppelpfette::GetVorlageStoss()
{
    // The template is made once and then kept, so later calls give the same object. The reference
    // holds only while some pointer keeps that joint; SetVorlage may let go of it.
    if (!m_pVorlage)
        m_pVorlage = new CKoppelpfette_Stoss;
    return *m_pVorlage;
}

CKoppelpfette_Stoss* CKoppelpfette::GetVorlage() const
{
    return m_pVorlage;
}

void CKoppelpfette::SetVorlage(CKoppelpfette_Stoss* pVorlage)
{
    m_pVorlage = pVorlage;
}

std::vector<CHolz*> CKoppelpfette::GekreuzteHoelzer(const CHolz& pfette, const CTeilung& sparren)
{
    std::vector<CHolz*> gekreuzte;
    Feld_Ptr<CHolz> hoelzer;
    sparren.GetHoelzer(hoelzer);
    // The purlin itself is left out by pointer, as its body would overlap itself. The pointers are
    // borrowed from the division, not owned by the result.
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        if (CHolz* pHolz = hoelzer.GetAt(i);
            pHolz && pHolz != &pfette &&
            KoerperUeberschneidenSich(&pfette, pHolz, nullptr, nullptr, kKreuzungsToleranz))
            gekreuzte.push_back(pHolz);
    return gekreuzte;
}

void CKoppelpfette::KoerperNachbearbeiten(CBasePosition& position, CHolz& holz)
{
    // Two patterns are at work: this one belongs to the position, while pMuster below is the
    // division's, whose values lead. Steps finished before an exception stay done, since nothing
    // here takes them back.
    SwallowExceptions(
        [&]
        {
            CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
            CTeilung* pTeilung = position.GetTeilung();
            if (!pTraeger || !pTeilung)
                ThrowNullPointer();
            // The casts to references throw when the face, the layer or the division is of another
            // kind, which ends the work just as the null test above does. A face without a layer
            // is allowed: it gets no cogs but may still get bolts.
            const auto& flaeche = dynamic_cast<const CSchichtTraegerFlaeche&>(*pTraeger);
            auto* pSchicht =
                flaeche.m_pSchicht ? &dynamic_cast<CKoppelpfetteschicht&>(*flaeche.m_pSchicht) : nullptr;
            CKoppelpfette* pMuster = dynamic_cast<CKoppelpfetteTeilung&>(*pTeilung).GetKoppelpfette();
            const CTraegerFlaeche* pDach = flaeche.GetBezugsObjekt();
            if (!pMuster || !pDach)
                return;
            // A roof plane without a rafter division gives an empty list. The butt joint is still
            // sought or made then, and both loops below do nothing.
            const CTeilung* pSparren = CTeilung::FindeTeilung(pDach);
            const std::vector<CHolz*> gekreuzte =
                pSparren ? GekreuzteHoelzer(holz, *pSparren) : std::vector<CHolz*>{};

            // The division's pattern holds the template all copies share; one made on demand here
            // reaches the copies made before it.
            CKoppelpfette_Stoss& vorlage = pMuster->GetVorlageStoss();
            m_pVorlage = &vorlage;
            CKoppelpfette_Stoss::FindeOderErzeugeStoss(holz, gekreuzte, vorlage, TRUE);

            // The position's copy may be older than the last change in the division's pattern.
            // Both the bolt test and the choice of the hard member below must see the current
            // values.
            m_Bohrdurchmesser = pMuster->m_Bohrdurchmesser;
            m_Schalter1 = pMuster->m_Schalter1;
            m_Schalter2 = pMuster->m_Schalter2;
            // A cogging replaces every older joint of its two members, a bolted connection among
            // them: the cogs come before the bolts. A cog or bolt that stands as wanted stays; an
            // automatic one no longer wanted goes.
            const BOOL bKamm =
                pSchicht && GetStaerkeMass() > pSchicht->GetStaerke().m_Value + kKammUeberstand;
            const BOOL bBolzen = m_Bohrdurchmesser.m_Value > kKeineBohrung;
            // Example for a layer 0.08 thick: a purlin of 0.10 exceeds 0.081 and is cogged, one of
            // 0.0805 is not. The list is a local copy of pointers, so deleting machinings does not
            // disturb the loop.
            for (auto it = gekreuzte.rbegin(); it != gekreuzte.rend(); ++it)
            {
                // The switch makes the purlin the hard member, else the rafter is.
                CHolz& hart = IstKervenTraeger() ? holz : **it;
                CHolz& weich = IstKervenTraeger() ? **it : holz;
                CKamm* pAlt = CKamm::FindeKamm(&holz, *it, TRUE);
                // A cog set by the user fits whatever the thickness or the switch says. An
                // automatic one fits only while cogs are wanted and its first member is the hard
                // one; when the switch changes sides, the old cog is deleted and a new one made
                // with the roles exchanged.
                const BOOL bPasst =
                    pAlt && (pAlt->IstUserBearbeitung() != 0 || (bKamm && pAlt->GetErstesHolz() == &hart));
                if (pAlt && !bPasst)
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                // The local pointer is gone at the end of this statement, so the cog lives on only
                // through what its constructor ties it to.
                if (bKamm && !bPasst)
                    const CRefPointer<CKamm> pKamm(new CKamm(hart, weich, 0));
            }
            // A pass of its own, so that the cogs with all crossed rafters are settled before the
            // first bolt is placed.
            for (auto it = gekreuzte.rbegin(); it != gekreuzte.rend(); ++it)
                if (bBolzen)
                {
                    // One connection per rafter: three crossed rafters give three. The switches go
                    // in negated, so a switch at 0 passes TRUE and one at 1 passes FALSE.
                    CBohrungsVerbindung::SucheOderErzeugeVerbindung(
                        holz, {*it}, 1, m_Bohrdurchmesser, !m_Schalter1.m_Value, !m_Schalter2.m_Value);
                    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
                        pBerechnung->AddHolz(*it);
                }
                else
                    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung :
                         holz.GetBearbeitungen().GetFolge())
                        if (const auto* pVerbindung = dynamic_cast<const CBohrungsVerbindung*>(
                                static_cast<CBaseBearbeitung*>(pBearbeitung));
                            pVerbindung && pVerbindung->IstUserBearbeitung() == 0 &&
                            CBohrungsVerbindung::VerbindetHoelzer(*pVerbindung, &holz, {*it}))
                            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
        });
}

// ---- the division

CKoppelpfetteTeilung::CKoppelpfetteTeilung(CKoppelpfetteschicht* pSchicht, CWand* pSeite, BOOL bSpeichern)
{
    // The pattern, the layer and the carrier face are set before the division enters the store,
    // where FindeOderErzeugeTeilung looks for it by its layer.
    InitAusSchicht(pSchicht, pSeite);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKoppelpfetteTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << m_pSchicht;
    else
        ar >> m_pSchicht;
    // The ridge margin comes before the eaves margin here, the other way round than in
    // RegisterWerte. The stored order must stay, or existing data would swap the two margins.
    SerializeItems(ar, m_Teilungsart, m_ZweiterWert, m_RandFirst, m_RandTraufe);
}

void CKoppelpfetteTeilung::RegisterWerte()
{
    CTeilung::RegisterWerte();
    // GetWertAnzahl counts these five entries as the base's number plus 5, so adding or removing
    // one means changing that number too.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_KOPPELPFETTE_ABSTAND, &GetAbstandWert()},
                                                  {IDS_KOPPELPFETTE_TEILUNGSART, &m_Teilungsart},
                                                  {IDS_KOPPELPFETTE_ZWEITER_WERT, &m_ZweiterWert},
                                                  {IDS_KOPPELPFETTE_RAND_TRAUFE, &m_RandTraufe},
                                                  {IDS_KOPPELPFETTE_RAND_FIRST, &m_RandFirst}};
    AddWerte(werte);
}

void CKoppelpfetteTeilung::SetzeAchseAusTraegerFlaeche()
{
    SetzeAchseUnterBezug(&CTraegerFlaeche::GetSteigungsvektor);
}

CTraegerFlaeche* CKoppelpfetteTeilung::GetBezugsTraegerFlaeche() const
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    return pTraeger ? pTraeger->GetBezugsObjekt() : nullptr;
}

CKoppelpfetteschicht* CKoppelpfetteTeilung::GetSchicht() const
{
    return m_pSchicht;
}

CKoppelpfetteTeilung* CKoppelpfetteTeilung::FindeOderErzeugeTeilung(CKoppelpfetteschicht* pSchicht)
{
    if (!pSchicht)
        return nullptr;
    CKoppelpfetteTeilung* pGefunden = nullptr;
    SwallowExceptions(
        [&]
        {
            CTypIter<CKoppelpfetteTeilung> iter(TRUE);
            // The first match wins. The iterator has already stepped on when the condition sees
            // it, which does no harm because the match is held in pGefunden.
            for (CKoppelpfetteTeilung* pTeilung = iter.GetNext(); pTeilung && !pGefunden;
                 pTeilung = iter.GetNext())
                if (pTeilung->GetSchicht() == pSchicht)
                    pGefunden = pTeilung;
            // A layer whose GetWand gives no CWand passes a null side on. The division is stored
            // at once, so the next call for this layer finds it instead of making a second.
            if (!pGefunden)
                pGefunden =
                    new CKoppelpfetteTeilung(pSchicht, dynamic_cast<CWand*>(pSchicht->GetWand()), TRUE);
            pSchicht->SetTeilung(pGefunden);
        });
    return pGefunden;
}

void CKoppelpfetteTeilung::EntfernePfetten()
{
    // Only the width is cleared, so layer, mode and margins stay and a new width brings the
    // purlins back. It is set before the division is marked; without a pattern the marking alone
    // is done.
    if (CKoppelpfette* pMuster = GetKoppelpfette())
        SetzeGesetzt(pMuster->GetBreite()->m_Wert, 0.0);
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->SetBerechnen(this, 1);
}

CKoppelpfette* CKoppelpfetteTeilung::GetKoppelpfette() const
{
    return dynamic_cast<CKoppelpfette*>(GetMuster());
}

void CKoppelpfetteTeilung::UebernimmEinstellungen(const CTeilung* pQuelle, BOOL bOhneMuster)
{
    CTeilung::UebernimmEinstellungen(pQuelle, bOhneMuster);
    // A source of another division kind hands over only the base's settings; the mode, second
    // value and margins here then stay as they are.
    if (const auto* pKoppel = dynamic_cast<const CKoppelpfetteTeilung*>(pQuelle))
    {
        m_Teilungsart = pKoppel->m_Teilungsart;
        m_ZweiterWert = pKoppel->m_ZweiterWert;
        m_RandFirst = pKoppel->m_RandFirst;
        m_RandTraufe = pKoppel->m_RandTraufe;
    }
}

void CKoppelpfetteTeilung::KopiereMuster(CRefPointer<CHolzMuster>& muster) const
{
    if (const CKoppelpfette* pMuster = GetKoppelpfette())
        muster = new CKoppelpfette(*pMuster, TRUE);
    else
        CTeilung::KopiereMuster(muster);
}

BOOL CKoppelpfetteTeilung::Verteilen(CGesbeFla& set)
{
    // Done before the lock is tested, so the base's mode follows even when the lock then ends the
    // method with nothing else changed.
    SetzeGesetzt(GetArtWert(), m_Teilungsart.m_Value);
    if (GetModus() != 0)
        return FALSE;
    VorbereitenVerteilung();
    double dMin = 0.0;
    double dMax = 0.0;
    BOOL bAnfang = FALSE;
    BOOL bEnde = FALSE;
    if (!GetTraegerFlaeche() || set.IsLeer() || !GetBereich(dMin, dMax, bAnfang, bEnde, set))
        return FALSE;
    // For a range from 0 to 6 with an eaves margin of 0.3 and a ridge margin of 0.2, both flags
    // set give 0.3 to 5.8. With bEnde unset the upper end stays at 6.
    if (bAnfang)
        dMin += m_RandTraufe.m_Value;
    if (bEnde)
        dMax -= m_RandFirst.m_Value;
    SetzeEndPositionen(dMin, dMax, bAnfang, bEnde);
    return TRUE;
}

BOOL CKoppelpfetteTeilung::UebernimmAenderungen(CGesbeFla& set)
{
    return GetModus() == 0 && CTeilung::UebernimmAenderungen(set);
}

void CKoppelpfetteTeilung::Berechnen(CGesbeFla& set)
{
    VersucheSchritt(_T("CKoppelpfetteTeilung::Berechnen"), [&] { CTeilung::Berechnen(set); });
}

void CKoppelpfetteTeilung::InitAusSchicht(CKoppelpfetteschicht* pSchicht, CWand* pSeite)
{
    SwallowExceptions(
        [&]
        {
            // The old pattern leaves the store before SetMuster replaces it; afterwards GetMuster
            // would no longer lead to it.
            if (CHolzMuster* pAlt = GetMuster())
                pAlt->RemoveFromDataBase();
            SetMuster(new CKoppelpfette(pSchicht, TRUE));
            // Verteilen and UebernimmAenderungen do their work only at 0, so any other value would
            // leave the new division without purlins.
            SetzeGesetzt(GetModusWert(), 0);
            SetzeGesetzt(GetOptionen().m_Nachbarn, 0);
            SetzeGesetzt(GetOptionen().m_UeberKanten, 0);
            SetBesitzer(nullptr);
            AktualisiereSchicht(pSchicht, pSeite);
        });
}

void CKoppelpfetteTeilung::AktualisiereSchicht(CKoppelpfetteschicht* pSchicht, CWand* pSeite)
{
    // Assigned before the null test, so a null layer unbinds the division while its carrier face
    // stays.
    m_pSchicht = pSchicht;
    if (!pSchicht)
        return;
    // When the layer yields no outer face, the former carrier face is kept rather than cleared.
    if (const CRefObjectArray<CSchichtTraegerFlaeche> flaechen =
            CLattenTeilung::BildeAussenFlaechen(*pSchicht, pSeite);
        flaechen.GetSize() > 0)
        SetTraegerFlaeche(flaechen.GetAt(flaechen.m_nBase));
}

BOOL HatKoppelpfettenSchicht(const CBauvorhaben& projekt)
{
    CRefObjectArray<CGeschoss> geschosse(1);
    projekt.GetGeschosse(geschosse, FALSE);
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
    {
        CRefObjectArray<CWand> seiten(1);
        if (const CGeschoss* pGeschoss = geschosse.GetAt(g))
            pGeschoss->GetHausseiten(seiten, TRUE, FALSE);
        // The cast passes over null entries and sides that are not roof-plane definitions. The
        // first layer found ends the whole search, and the array is new for each storey, so no
        // side is looked at twice on that account.
        for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
            if (const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(seiten.GetAt(i));
                pDefinition && pDefinition->GetDachschichten() &&
                pDefinition->GetDachschichten()->GetKoppelpfetteschicht())
                return TRUE;
    }
    return FALSE;
}
