// What a division keeps of the user's work when it distributes anew: the positions saved with their
// members before, the members and the patterns handed to the new positions after, the changes of a
// dialog applied only where the old values still stand, the switches between automatic and manual,
// and the settings and positions taken from another division.
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/members/IndexZuordnung.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The openings of the store, held while the positions beside them change.
std::vector<CRefPointer<CAuswechslung>> AlleOeffnungen()
{
    std::vector<CRefPointer<CAuswechslung>> oeffnungen;
    CTypIter<CAuswechslung> iter;
    while (CAuswechslung* pOeffnung = iter.GetNext())
        oeffnungen.emplace_back(pOeffnung);
    return oeffnungen;
}

std::vector<CTeilungsPosition*> Alle(const CTeilungsListe& liste)
{
    std::vector<CTeilungsPosition*> positionen;
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        positionen.push_back(liste.GetNext(pos));
    return positionen;
}

bool Gleich(double a, double b)
{
    return std::fabs(a - b) <= GeoEps();
}
} // namespace

int CTeilung::VorbereitenVerteilung()
{
    const int nModus = GetModus();
    if (nModus != 0 && nModus != 1)
        return nModus - 1;
    SichernPositionen();
    if (nModus == 0)
    {
        m_Positionen.LoescheAlle();
        return 0;
    }
    std::vector<CRefPointer<CTeilungsPosition>> ohnePunkt;
    for (CTeilungsPosition* pPosition : Alle(m_Positionen))
        if (!pPosition->GetTeilungsPunkt())
            ohnePunkt.emplace_back(pPosition);
    for (const CRefPointer<CTeilungsPosition>& pPosition : ohnePunkt)
    {
        // Out of the list even when its deletion fails: the distribution must not meet it again.
        EntfernePosition(pPosition);
        // Dropped: the position is out of the list already; the distribution must not stop half done.
        SwallowExceptions([&] { CBerechnungsPhasen::Get().LoeschePosition(*pPosition); },
                          _T("CTeilung::VorbereitenVerteilung"));
    }
    return 0;
}

void CTeilung::SichernPositionen()
{
    // Moving the members may touch the rafter pattern's value; the user's value stays.
    const double dSparrenWert = GetSparrenWert();
    LoescheGesichertePositionen();
    const std::vector<CRefPointer<CAuswechslung>> oeffnungen = AlleOeffnungen();
    for (CTeilungsPosition* pPosition : Alle(m_Positionen))
    {
        if (pPosition->GetHolzArtId() == IDS_KIND_CORNER_STUD)
            continue;
        const CRefPointer<CTeilungsPosition> pKopie(new CTeilungsPosition(*pPosition, FALSE));
        for (const CRefPointer<CAuswechslung>& pOeffnung : oeffnungen)
            for (const BOOL bErste : {TRUE, FALSE})
                if (pOeffnung->GetSeitenPosition(bErste) == pPosition)
                    pOeffnung->SetSeitenPosition(bErste, pKopie);
        pKopie->SetVerknuepfung(pPosition->GetVerknuepfung());
        pKopie->UebernehmeHoelzer(*pPosition);
        SichernPosition(pKopie);
    }
    SetSparrenWert(dSparrenWert);
}

void CTeilung::LoescheGesichertePositionen()
{
    m_GesichertePositionen.LoescheAlle();
}

BOOL CTeilung::UebernimmAenderungen(CGesbeFla& set)
{
    (void)set;
    if (GetModus() != 0 && GetModus() != 1)
        return FALSE;
    // The patterns openings gave their positions go first, so that the fill finds them in place;
    // those of code 1 go onto the filled positions.
    UebertrageMuster(2);
    FuelleZwischenPunkten();
    UebertrageHoelzer();
    UebertrageMuster(1);
    LoescheGesichertePositionen();
    if (IsGaupenSonderTeilung())
        PasseGaupenRandPositionAn();
    return TRUE;
}

void CTeilung::UebertrageHoelzer()
{
    const std::vector<CTeilungsPosition*> gesichert = Alle(m_GesichertePositionen);
    if (gesichert.empty())
        return;
    std::vector<CTeilungsPosition*> neu;
    for (CTeilungsPosition* pPosition : Alle(m_Positionen))
        if (pPosition->GetHolzArtId() != IDS_KIND_CORNER_STUD)
            neu.push_back(pPosition);
    // The positions beside openings get their members through the openings' step.
    for (const CRefPointer<CAuswechslung>& pOeffnung : AlleOeffnungen())
        for (const BOOL bErste : {TRUE, FALSE})
        {
            const CTeilungsPosition* pSeite = pOeffnung->GetSeitenPosition(bErste);
            const auto it = std::find(neu.rbegin(), neu.rend(), pSeite);
            if (pSeite && it != neu.rend())
                neu.erase(std::next(it).base());
        }
    const int a = static_cast<int>(gesichert.size());
    const int b = static_cast<int>(neu.size());
    for (int i = 0; i < b; ++i)
        if (const int j = IndexZuordnung(a, b, i); j >= 0)
            neu[static_cast<size_t>(i)]->UebernehmeHoelzer(*gesichert[static_cast<size_t>(j)]);
}

void CTeilung::UebertrageMuster(int nCode)
{
    for (const CTeilungsPosition* pAlt : Alle(m_GesichertePositionen))
    {
        CHolzMuster* pMuster = pAlt->GetMuster();
        if (!pMuster || pMuster->GetTyp() != nCode || pAlt->IstAuswechslungsPosition())
            continue;
        if (CTeilungsPosition* pNeu = FindeUeberlappendePosition(*pAlt))
            pNeu->SetMuster(pMuster);
    }
}

CSparren* CTeilung::GetSparrenMuster() const
{
    return dynamic_cast<CSparren*>(GetMuster());
}

double CTeilung::GetSparrenWert() const
{
    const CSparren* pSparren = GetSparrenMuster();
    return pSparren ? pSparren->m_Traufschalung.m_Laenge.m_Value : 0.0;
}

void CTeilung::SetSparrenWert(double dWert)
{
    if (CSparren* pSparren = GetSparrenMuster())
        SetzeGesetzt(pSparren->m_Traufschalung.m_Laenge, dWert);
}

void CTeilung::MerkeMusterUndAbstand()
{
    KopiereMuster(m_pGesichertesMuster);
    m_GesicherterAbstand = m_Abstand;
}

void CTeilung::WendeMusterAenderungAn()
{
    const int nModus = GetModus();
    if (nModus != 1 && nModus != 2)
        return;
    if (!m_pGesichertesMuster || !m_pMuster)
        ThrowNullPointer();
    const CHolzMuster& alt = *m_pGesichertesMuster;
    const CHolzMuster& neu = *m_pMuster;
    const BOOL bAbstand = nModus == 1 && !Gleich(m_GesicherterAbstand.m_Value, GetAbstand());
    const BOOL bBreite = !Gleich(alt.GetBreiteMass(), neu.GetBreiteMass());
    const BOOL bHoehe = !Gleich(alt.GetStaerkeMass(), neu.GetStaerkeMass());
    // Two heads alike: both none, or cut by cut alike.
    const auto gleich = [](const CKopfMuster* a, const CKopfMuster* b)
    { return a && b ? a->IstGleich(*b) == TRUE : a == b; };
    const BOOL bAnfang = !gleich(alt.m_pKopfMusterAnfang, neu.m_pKopfMusterAnfang);
    const BOOL bEnde = !gleich(alt.m_pKopfMusterEnde, neu.m_pKopfMusterEnde);
    if (!bAbstand && !bBreite && !bHoehe && !bAnfang && !bEnde)
        return;
    const auto kopie = [](const CRefPointer<CKopfMuster>& pKopf)
    { return pKopf ? new CKopfMuster(*pKopf) : nullptr; };
    for (CTeilungsPosition* pPosition : Alle(m_Positionen))
    {
        CTeilungsPunkt* pPunkt = pPosition->GetTeilungsPunkt();
        if (!pPunkt)
            continue;
        if (bAbstand && Gleich(pPunkt->GetAbstand(), m_GesicherterAbstand.m_Value))
            pPunkt->SetAbstand(GetAbstand());
        // A position that shares the division's pattern has the new values already.
        CHolzMuster* pEigenes = pPosition->GetMuster();
        if (!pEigenes || pEigenes == m_pMuster)
            continue;
        if (bBreite && Gleich(pEigenes->GetBreiteMass(), alt.GetBreiteMass()))
            pEigenes->SetBreite(neu.GetBreiteMass());
        if (bHoehe && Gleich(pEigenes->GetStaerkeMass(), alt.GetStaerkeMass()))
            pEigenes->SetStaerke(neu.GetStaerkeMass());
        if (bAnfang && gleich(pEigenes->m_pKopfMusterAnfang, alt.m_pKopfMusterAnfang))
            pEigenes->m_pKopfMusterAnfang = kopie(neu.m_pKopfMusterAnfang);
        if (bEnde && gleich(pEigenes->m_pKopfMusterEnde, alt.m_pKopfMusterEnde))
            pEigenes->m_pKopfMusterEnde = kopie(neu.m_pKopfMusterEnde);
    }
}

int CTeilung::SetzeManuell()
{
    m_Positionen.LoescheAlle();
    SetzeGesetzt(m_Modus, 2);
    return 2;
}

int CTeilung::OeffnungGeaendert(CAuswechslung& oeffnung)
{
    const auto hatSeite = [&oeffnung]
    { return oeffnung.GetSeitenPosition(TRUE) || oeffnung.GetSeitenPosition(FALSE); };
    switch (GetModus())
    {
    case 1:
    {
        BearbeiteWandOeffnung(oeffnung);
        // A stud the user placed beside the opening by hand makes the division manual.
        for (const BOOL bErste : {TRUE, FALSE})
            if (const CTeilungsPosition* pSeite = oeffnung.GetSeitenPosition(bErste);
                pSeite && !pSeite->GetTeilungsPunkt())
                SetModus(2);
        return GetModus();
    }
    case 2:
    {
        const bool bHatte = hatSeite();
        BearbeiteWandOeffnung(oeffnung);
        if (!bHatte && !hatSeite())
            return 0;
        SetModus(1);
        return 1;
    }
    default:
        return -2;
    }
}

void CTeilung::UebernimmEinstellungen(const CTeilung* pQuelle, BOOL bOhneMuster)
{
    if (!pQuelle)
        return;
    if (!bOhneMuster)
        pQuelle->KopiereMuster(m_pMuster);
    SetArt(pQuelle->GetArt());
    m_Modus.m_Value = pQuelle->m_Modus.m_Value;
    SetAbstand(pQuelle->GetAbstand());
    m_Optionen = pQuelle->m_Optionen;
    SetTraegerFlaeche(m_pTraegerFlaeche);
}

int CTeilung::KopiereVon(CGesbeFla& eigene, const CTeilung& quelle, CGesbeFla& quellSet, BOOL bOhneMuster)
{
    SetzeGesetzt(m_Modus, 0);
    VorbereitenVerteilung();
    UebernimmEinstellungen(&quelle, bOhneMuster);

    // A source place in this division's frame: its x on the source's plane carried over.
    const auto hierher = [&](double x)
    {
        CPunkt p(x, 0.0, 0.0);
        TransformiereZwischenObjekten(p, quelle.GetTraegerFlaeche(), GetTraegerFlaeche());
        return p.x;
    };
    const double w = GetHolzBreite();
    double dY0 = 0.0;
    double dY1 = 0.0;
    double dQuellVon = 0.0;
    double dQuellBis = 0.0;
    quellSet.GetAusdehnung(dQuellVon, dQuellBis, dY0, dY1);
    dQuellVon = hierher(dQuellVon);
    dQuellBis = hierher(dQuellBis);
    if (dQuellVon > dQuellBis)
        std::swap(dQuellVon, dQuellBis);
    double dVon = 0.0;
    double dBis = 0.0;
    eigene.GetAusdehnung(dVon, dBis, dY0, dY1);
    // Members standing half outside either plane are carried over too.
    dQuellVon -= w;
    dQuellBis += w;
    dVon -= w;
    dBis += w;

    double dMin = 0.0;
    double dMax = 0.0;
    BOOL bAnfang = FALSE;
    BOOL bEnde = FALSE;
    if (GetBereich(dMin, dMax, bAnfang, bEnde, eigene))
        SetzeEndPositionen(dMin, dMax, bAnfang, bEnde);
    const CPtr<CTeilungsPosition> pErste(m_Positionen.GetFirst());

    // The spacing of the field behind each carried point goes to the next one.
    CPtr<CTeilungsPunkt> pLetzterPunkt;
    for (const CTeilungsPosition* pQuelle : Alle(quelle.GetPositionen()))
    {
        const double x = hierher(pQuelle->GetPosition());
        if (x < dQuellVon || x > dQuellBis || x <= dVon - GeoEps() || x >= dBis + GeoEps())
            continue;
        CTeilungsPunkt* pQuellPunkt = pQuelle->GetTeilungsPunkt();
        CTeilungsPosition* pNeu =
            pQuellPunkt ? FuegeTeilungsPunktEin(x, pQuelle->IstBerechenbar()) : FuegePositionEin(x);
        if (!pNeu)
            continue;
        pNeu->SetLage(pQuelle->GetLage());
        if (const auto* pSparren = dynamic_cast<const CSparren*>(pQuelle->GetMuster());
            pSparren && pSparren != quelle.GetMuster())
        {
            const CRefPointer<CHolzMuster> pKopie(pSparren->ErzeugeKopie());
            pKopie->AddToDataBase(FALSE);
            pNeu->SetMuster(pKopie);
        }
        if (CTeilungsPunkt* pPunkt = pNeu->GetTeilungsPunkt(); pPunkt && pLetzterPunkt)
            pPunkt->SetAbstand(pLetzterPunkt->GetAbstand());
        if (pQuellPunkt)
            pLetzterPunkt = pQuellPunkt;
    }
    if (pLetzterPunkt && pErste && pErste->GetTeilungsPunkt())
        pErste->GetTeilungsPunkt()->SetAbstand(pLetzterPunkt->GetAbstand());

    LoescheGesichertePositionen();
    SetzeGesetzt(m_Modus, 2);
    SetzeGesetzt(m_Optionen.m_Nachbarn, 1);
    SetzeGesetzt(m_Optionen.m_UeberKanten, 1);
    return 2;
}
