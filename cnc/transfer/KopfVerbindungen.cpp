// The machining dispatch of a member piece and the end joints it builds itself: mortises, mitre
// dovetails, decorative end profiles and the pockets of concealed hangers.
//
// The first member of a joint carries its male part (tenon, dovetail), the others, the receiving
// members, its female part (mortise, housing); a marker marks the receiving member. An end joint
// converted at a piece's end marks that end done, which keeps the head cuts off it; a joint whose
// conversion made no record leaves its end to the head cuts, so that the end is cut all the same.
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/Parameter.h"
#include "model/layers/Balkenverbinder.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/Balkenschuh.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/machining/GehrungsSchwalbeAngaben.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/Holzbeschriftung.h"
#include "model/machining/Marker.h"
#include "model/machining/NutenFalzen.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/machining/ZierkopfAngaben.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "values/Int.h"
#include "values/target/DialogMapper5.h"

#include <algorithm>
#include <cmath>

BOOL CMaschinenUebergabe::DoppelterKopfErlaubt()
{
    static constexpr const char* kSektion = "Maschine";
    static constexpr const char* kSchluessel = "DoppelterKopfErlaubt";
    Int wert;
    // If the entry cannot be read, 1 is assumed and written back, so the setting then stands in
    // the file where it can be changed. Any value other than 0 counts as yes.
    if (!wert.ReadIni(kSektion, kSchluessel, nullptr, kLastEntryFile))
    {
        SetzeGesetzt(wert, 1);
        wert.WriteIni(kSektion, kSchluessel, kLastEntryFile);
    }
    return wert.m_Value != 0;
}

void CMaschinenUebergabe::UebertrageBearbeitungen()
{
    CHolz* pHolz = m_pAktuellesHolz;
    if (!pHolz || !m_pAktuellerKoerper)
        return;
    // Looked up once for the whole member, before any machining is converted. Without a face of
    // the matching kind, the male part of an end joint is not converted at that end.
    const bool bAnfangsFlaechen = ErsteFlaecheNachArt(CMaschinenBearbeitung::kAnfang) != nullptr;
    const bool bEndFlaechen = ErsteFlaecheNachArt(CMaschinenBearbeitung::kEnde) != nullptr;
    // The faces a decorative end leaves at the start and at the end.
    const bool bZierAnfang = ErsteFlaecheNachArt(22) != nullptr;
    const bool bZierEnde = ErsteFlaecheNachArt(23) != nullptr;
    // A negative head side sets the flag of the start, any other value that of the end. The
    // conditional works as the target of the assignment because both its operands are members.
    const auto erledige = [this](int nKopfSeite)
    { (nKopfSeite < 0 ? m_bAnfangUmgewandelt : m_bEndeUmgewandelt) = 1; };

    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
    {
        CBaseBearbeitung& bearbeitung = *pBearbeitung;
        // Whoever is not the first member of the machining counts as receiving; that choice
        // decides below between male and female part.
        const BOOL bEmpfangend = !bearbeitung.IstErstesHolz(pHolz);
        const CBearbeitetesHolz* pErstes = bearbeitung.GetErstesHolz();
        // A receiving member is passed over when the joint has no first member or that member has
        // no body.
        if (bEmpfangend && (!pErstes || !pErstes->GetKoerper()))
            continue;
        // Negative means the start of the member, positive its end, and 0 no end joint.
        const int nSeite = bearbeitung.GetKopfSeite();
        // The end joints: the first of the four kinds the machining is ends its handling.
        if (nSeite != 0)
        {
            auto* pKopf = dynamic_cast<CKopfBearbeitung*>(&bearbeitung);
            const bool bAktiv = pKopf && pKopf->GetAktivenKopfKoerper();
            const bool bAmEnde = nSeite > 0;
            const bool bEndFlaeche = bAmEnde ? bEndFlaechen : bAnfangsFlaechen;
            // Both kinds follow the same rules and differ only in the conversion called. The
            // female part never marks an end as done, since it does not shape the receiving
            // member's own end.
            if (dynamic_cast<CSchwalbe*>(&bearbeitung) || dynamic_cast<CVersatz*>(&bearbeitung))
            {
                const bool bSchwalbe = dynamic_cast<CSchwalbe*>(&bearbeitung) != nullptr;
                const auto konvertiere = [&](BOOL bHausung)
                {
                    return bSchwalbe ? KonvertiereSchwalbe(bearbeitung, bHausung)
                                     : KonvertiereVersatz(bearbeitung, bHausung);
                };
                if (!bAktiv)
                    continue;
                if (bEmpfangend)
                    konvertiere(TRUE);
                else if (bEndFlaeche && konvertiere(FALSE))
                    erledige(nSeite);
                // Leaves the handling even when nothing was converted, so that an inactive joint
                // does not run on into the tests further down.
                continue;
            }
            if (auto* pZapfen = dynamic_cast<CZapfen*>(&bearbeitung))
            {
                if (!bAktiv)
                    continue;
                if (bEmpfangend)
                    ErzeugeZapfenloch(*pZapfen);
                else if (bEndFlaeche && pHolz->GetKopfKoerper(bAmEnde) && KonvertiereZapfen(bearbeitung))
                    erledige(nSeite);
                continue;
            }
            if (const auto* pZierkopf = dynamic_cast<const CZierkopfAngaben*>(&bearbeitung))
            {
                // An arched end always leaves room for the head cut; the others as the setting says.
                const bool bKopfschnittDaneben =
                    pZierkopf->GetZierkopfArt() == CZierkopfAngaben::kRundbogen || DoppelterKopfErlaubt();
                if (bAmEnde ? bZierEnde : bZierAnfang)
                {
                    ErzeugeZierkopf(*pZierkopf);
                    // This depends on the setting and the kind of profile, not on what
                    // ErzeugeZierkopf returns.
                    if (!bKopfschnittDaneben)
                        erledige(nSeite);
                }
                continue;
            }
        }
        // A machining with a head side that is none of the four kinds also arrives here. From here
        // on the tests form one chain, and the first that fits handles the machining.
        if (const auto* pGehrung = dynamic_cast<const CGehrungsSchwalbeAngaben*>(&bearbeitung);
            pGehrung && pGehrung->GetVerbindungsArt() == CGehrungsSchwalbeAngaben::kSchwalbe)
        {
            const int nEnde = pGehrung->GetHolzEnde(*pHolz);
            if (bEmpfangend)
                ErzeugeGehrungsSchwalbe(*pGehrung, TRUE);
            else if ((nEnde == CMaschinenBearbeitung::kAnfang
                          ? bAnfangsFlaechen
                          : nEnde == CMaschinenBearbeitung::kEnde && bEndFlaechen) &&
                     ErzeugeGehrungsSchwalbe(*pGehrung, FALSE))
                erledige(nEnde == CMaschinenBearbeitung::kAnfang ? -1 : 1);
        }
        else if (const auto* pMarker = dynamic_cast<const CMarker*>(&bearbeitung); pMarker && bEmpfangend)
        {
            if (!m_bNummerierungslauf)
                MarkerAusMarkierung(*pMarker);
        }
        else if (const auto* pBeschriftung = dynamic_cast<const CHolzbeschriftung*>(&bearbeitung))
        {
            if (!m_bNummerierungslauf)
                MarkerAusBeschriftung(*pBeschriftung);
        }
        else if (auto* pHobel = dynamic_cast<const CHobel_Bearbeitung*>(&bearbeitung);
                 pHobel && !dynamic_cast<const CHobel_AutoBearbeitung*>(pHobel))
        {
            if (!m_bNummerierungslauf)
                HobelungUebernehmen(*pHobel);
        }
        else if (const auto* pSchuh = dynamic_cast<const CBalkenschuh*>(&bearbeitung);
                 pSchuh && pSchuh->GetVerbinder() &&
                 pSchuh->GetVerbinder()->Formtyp.m_Value == Datensatz_Balkenverbinder::kVerdecktHolz)
        {
            // The pocket belongs in the first member, the reverse of the markers above.
            if (!bEmpfangend)
                ErzeugeBalkenschuhTasche(*pSchuh);
        }
        else if (auto* pNut = dynamic_cast<CNuten_Falzen*>(&bearbeitung))
            KonvertiereNutFalz(*pNut);
        else if (auto* pKreis = dynamic_cast<CAbschneiden_an_Kreis*>(&bearbeitung))
            KonvertiereKreisschnitt(*pKreis);
        else if (auto* pWand = dynamic_cast<CDeckenbalken_an_Wand*>(&bearbeitung))
            KonvertiereDeckenbalkenAnWand(*pWand);
    }
}

BOOL CMaschinenUebergabe::ErzeugeZapfenloch(CZapfen& zapfen)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || !m_pAktuellesHolz || !m_pAktuellerKoerper)
        return FALSE;
    const CPunkt p1 = InHolzSystem(zapfen.GetZapfenAnfang());
    const CPunkt p2 = InHolzSystem(zapfen.GetZapfenEnde());
    const auto ausserhalb = [this](double x) { return x < 0.0 || x > m_dLaenge; };
    // Only a mortise with both ends off the member is dropped. One that sticks out at one end
    // still gets a record with its full length.
    if (ausserhalb(p1.x) && ausserhalb(p2.x))
        return FALSE;
    const double dx = std::fabs(p2.x - p1.x);
    const double dy = std::fabs(p2.y - p1.y);
    const double dz = std::fabs(p2.z - p1.z);
    // The middle of the three extents: a mortise oblique both ways.
    const bool bSchraeg = std::max(std::min(dx, dy), std::min(std::max(dx, dy), dz)) > 0.001;
    // The piece's own width and height: a log's frame width is its pattern's.
    CPunkt x;
    CPunkt y;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungen(x, y, z);
    CPunkt minimum;
    CPunkt maximum;
    m_pAktuellerKoerper->HuellKoerper(minimum, maximum, x, y, z);
    const CPunkt ausdehnung = InHolzSystem(maximum) - InHolzSystem(minimum);
    const double B = std::fabs(ausdehnung.y);
    const double H = std::fabs(ausdehnung.z);
    int nSeite = 0;
    // The side is the one p1 lies on, within 0.001. The order decides at an edge: at y = 0 and z =
    // 0 side 2 wins over side 3. A point below 0 also counts as lying on side 2 or 3, and a point
    // inside the section gives no record.
    if (p1.y < 0.001)
        nSeite = 2;
    else if (p1.z < 0.001)
        nSeite = 3;
    else if (B - p1.y < 0.001)
        nSeite = 4;
    else if (H - p1.z < 0.001)
        nSeite = 1;
    else
        return FALSE;
    const CPunkt mitte = 0.5 * (p1 + p2);
    CPunkt d = RichtungImHolzSystem(zapfen.GetZapfenRichtung());
    constexpr double kRechter = kPi / 2.0;
    std::unique_ptr<CMaschinenZapfen> pSatz;
    if (bSchraeg)
    {
        pSatz = std::make_unique<CMaschinenZapfen>(24);
        pSatz->m_Position = mitte;
        pSatz->m_dLaenge = p1.Abstand(p2);
        if (nSeite == 1 || nSeite == 3)
        {
            // Pointing the direction towards positive y makes d and -d give the same angle. A
            // direction at 60 degrees to the member axis gives 30 on side 1 and -30 on side 3.
            if (d.y < 0.0)
                d = -d;
            const double a = d.GetWinkelXY();
            pSatz->m_dWinkel1 = nSeite == 1 ? kRechter - a : a - kRechter;
        }
        else
        {
            if (d.z < 0.0)
                d = -d;
            double a = d.GetNeigungswinkel();
            // The inclination alone does not tell which way along the member the direction leans,
            // so one not leaning towards positive x takes the supplement. From 60 degrees this
            // makes 120, which gives -30 on side 2 and 30 on side 4.
            if (!(d.x > GeoEps()) && a < kRechter)
                a = kPi - a;
            pSatz->m_dWinkel1 = nSeite == 2 ? kRechter - a : a - kRechter;
        }
    }
    else if (std::fabs(d.x) > 0.5)
    {
        pSatz = std::make_unique<CMaschinenZapfen>(23);
        // The reference is the end with the greater x. HolzWenden relies on this when it adds the
        // length after mirroring the record.
        pSatz->m_Position = p1.x > p2.x ? p1 : p2;
        pSatz->m_dLaenge = dx;
    }
    else
    {
        pSatz = std::make_unique<CMaschinenZapfen>(24);
        pSatz->m_Position = mitte;
        // The mortise is straight and lies across, so one of the two extents is about 0 and the
        // larger is its length.
        pSatz->m_dLaenge = std::max(dy, dz);
    }
    // For codes 23 and 24 this field holds a long side, not an end, and HolzWenden turns it as
    // such.
    pSatz->m_nSeite = nSeite;
    pSatz->m_dWert2 = zapfen.GetDicke().m_Value;
    pSatz->m_dWert3 = zapfen.GetLaenge().m_Value;
    // A log's mortise in a side face reaches through what its pattern adds to its width.
    if (m_pAktuellesHolz->GetBezeichnungsId() == CHolz::kArtBlockbohle && (nSeite == 2 || nSeite == 4))
        pSatz->m_dWert3 += std::fabs(B - m_dBreite);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CMaschinenUebergabe::ErzeugeZierkopf(const CZierkopfAngaben& zierkopf)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const int nArt = zierkopf.GetZierkopfArt();
    // The kind is checked before it goes into the record code, so a kind outside the range yields
    // no record.
    if (!pListe || nArt < CZierkopfAngaben::kKonkav || nArt > CZierkopfAngaben::kRundbogen)
        return FALSE;
    // The dimension values each profile takes, in record order.
    static constexpr int kKreisWerte[] = {1, 2, 3};
    static constexpr int kGeschweiftWerte[] = {4, 5, 6, 7, 8, 9, 2};
    static constexpr int kRundbogenWerte[] = {4, 5, 6};
    // The kind's number is added to 37, and HolzWenden treats codes 37 to 40 as end profiles.
    // Renumbering the kinds would therefore change the records written.
    auto pSatz = std::make_unique<CMaschinenProfil>(37 + nArt);
    pSatz->m_nSeite =
        zierkopf.GetZierkopfSeite() <= 0 ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
    // Indexed by the machining's own face number from 0 to 3; face 0 becomes side 3 and face 2
    // side 1. For other numbers the record keeps the side it was created with.
    static constexpr int kSeiteVonFlaeche[] = {3, 2, 1, 4};
    if (const int nFlaeche = zierkopf.GetFlaechenart(); nFlaeche >= 0 && nFlaeche < 4)
        pSatz->m_nProfilSeite = kSeiteVonFlaeche[nFlaeche];
    // The lists differ in length, so each is taken by reference to its array type and std::size
    // sees its real length. For the curved profile, dimension 4 goes to the first value and
    // dimension 2 to the seventh.
    const auto uebernimm = [&](const auto& werte)
    {
        for (std::size_t i = 0; i < std::size(werte); ++i)
            pSatz->m_dWerte[i] = zierkopf.GetMass(werte[i]);
    };
    if (nArt == CZierkopfAngaben::kGeschweift)
        uebernimm(kGeschweiftWerte);
    else if (nArt == CZierkopfAngaben::kRundbogen)
        uebernimm(kRundbogenWerte);
    else
        uebernimm(kKreisWerte);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CMaschinenUebergabe::ErzeugeGehrungsSchwalbe(const CGehrungsSchwalbeAngaben& verbindung,
                                                  BOOL bEmpfangend)
{
    if (!m_pAktuellesHolz)
        return FALSE;
    const int nEnde = verbindung.GetHolzEnde(*m_pAktuellesHolz);
    CPunkt position;
    CPunkt bezug;
    double werte[4] = {};
    CEbene ende;
    // Both calls fill their results by reference, so everything below relies on both having
    // succeeded.
    if (!verbindung.GetSchwalbe(*m_pAktuellesHolz, position, bezug, werte) || !EndEbene(nEnde, ende))
        return FALSE;
    const bool bParallel = IstQuerRichtung(bezug) != FALSE;
    double a1 = ende.GetHorizontalWinkel();
    // The horizontal angle is reduced by half a turn where it exceeds one: 270 degrees becomes 90,
    // while exactly 180 stays.
    if (a1 > kPi)
        a1 -= kPi;
    const double a2 = ende.GetNeigungswinkel();
    const CPunkt p = InHolzSystem(position);
    const CPunkt r = RichtungImHolzSystem(bezug);
    const double eps = GeoEps();
    // The larger of y and z picks the pair of sides, a tie going to the y sides. A component below
    // eps counts as negative, so it leads to side 3 or 2.
    const int nSeite = std::fabs(r.y) < std::fabs(r.z) ? (r.z < eps ? 3 : 1) : (r.y < eps ? 2 : 4);
    const bool bObenUnten = nSeite == 1 || nSeite == 3;
    const CPunkt& n = ende.GetNormale();
    bool bAb = false;
    // Opposite sides test the same component of the end plane's normal in opposite senses. The mix
    // of >= and negated > keeps them apart near 0 too: with n.y = 0 in the parallel case, side 1
    // gives false and side 3 true.
    switch (nSeite)
    {
    case 1:
        bAb = bParallel ? n.y >= eps : !(n.z > eps);
        break;
    case 2:
        bAb = bParallel ? n.z >= eps : n.y >= eps;
        break;
    case 3:
        bAb = bParallel ? !(n.y > eps) : n.z >= eps;
        break;
    default:
        bAb = bParallel ? !(n.z > eps) : !(n.y > eps);
        break;
    }
    // Top and bottom take the inclination when not parallel and the horizontal angle when
    // parallel; for sides 2 and 4 it is the other way round.
    const double g = FalteWinkel(bObenUnten != bParallel ? a2 : a1, bAb);
    double dFuenfter = a2;
    if (bParallel)
    {
        // How far the dovetail stands from the side it is milled from.
        static const auto abstand = [](int s, const CPunkt& q, double B, double H) {
            // With height 240 and z = 200, the distance from side 1 is 40; from side 3 it is 200.
            return s == 3 ? q.z : s == 1 ? H - q.z : s == 2 ? q.y : B - q.y;
        };
        dFuenfter = abstand(nSeite, p, m_dBreite, m_dHoehe);
    }
    // The fifth value has two meanings: the distance from the side in the parallel case, otherwise
    // the end plane's inclination. It ends up in m_dWert6.
    const double fuenf[5] = {werte[0], werte[1], werte[2], werte[3], dFuenfter};
    ErzeugeSchwalbe(p, bParallel, nSeite, g, 0.0, fuenf, nEnde, bEmpfangend, TRUE);
    return TRUE;
}

void CMaschinenUebergabe::ErzeugeSchwalbe(const CPunkt& position, BOOL bParallel, int nSeite, double dWinkel1,
                                          double dWinkel2, const double (&werte)[5], int nEnde,
                                          BOOL bEmpfangend, BOOL bEcke)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    int nCode = bParallel ? 26 : 25;
    // A male part gets 25, or 26 when parallel. A receiving part outside a corner gets 27 whether
    // parallel or not; in a corner it gets 28, or 29 when parallel.
    if (bEmpfangend)
        nCode = !bEcke ? 27 : bParallel ? 29 : 28;
    auto pSatz = std::make_unique<CMaschinenSchwalbe>(nCode);
    pSatz->m_Position = position;
    // The end goes into m_nSeite and the long side into m_nSchwalbenSeite; confusing the two would
    // break the turning of the member, which exchanges ends and sides by different rules.
    pSatz->m_nSeite = nEnde;
    pSatz->m_nSchwalbenSeite = nSeite;
    pSatz->m_dWinkel1 = dWinkel1;
    pSatz->m_dWinkel2 = dWinkel2;
    pSatz->m_dWert2 = werte[0];
    pSatz->m_dWert3 = werte[1];
    pSatz->m_dWert4 = werte[2];
    pSatz->m_dWert5 = werte[3];
    pSatz->m_dWert6 = werte[4];
    // Built once and used when no settings are available, so the value always has a source.
    static const CVerbindungsEinstellungen s_standard;
    const CVerbindungsEinstellungen* pEinstellungen = GetEinstellungen<CVerbindungsEinstellungen>();
    SetzeGesetzt(pSatz->m_Wert9, (pEinstellungen ? *pEinstellungen : s_standard).m_Schwalbenschwanz_6);
    pListe->push_back(std::move(pSatz));
}

BOOL CMaschinenUebergabe::ErzeugeBalkenschuhTasche(const CBalkenschuh& balkenschuh)
{
    const CObjPunkt* pAnker = balkenschuh.GetAnkerPunkt();
    const CObjPunkt* pTiefe = balkenschuh.GetTiefenVektor();
    const CObjPunkt* pBreite = balkenschuh.GetBreitenVektor();
    const CObjPunkt* pHoehe = balkenschuh.GetHoehenVektor();
    const Datensatz_Balkenverbinder* pVerbinder = balkenschuh.GetVerbinder();
    // All three vectors, the anchor and the connector are needed, and they are read through their
    // pointers right after this.
    if (!pAnker || !pTiefe || !pBreite || !pHoehe || !pVerbinder)
        return FALSE;
    const CPunkt o = *pAnker;
    CPunkt d = *pTiefe;
    CPunkt w = *pBreite;
    CPunkt h = *pHoehe;
    // Width and height must be taken before normalising, which leaves only the directions.
    const double dBreite = w.Betrag();
    const double dHoehe = h.Betrag();
    // A vector that cannot be normalised gives no direction for a plane, so no pocket is
    // attempted.
    if (!d.Normiere() || !w.Normiere() || !h.Normiere())
        return FALSE;
    const double t = pVerbinder->a.m_Value;
    // The normals point out of the pocket. The bottom lies the connector's value a along the depth
    // direction; the side planes lie half the width from the anchor, so 40 each way for a width of
    // 80.
    const CEbene boden(o + t * d, d);
    const CEbene rechts(o + (dBreite / 2.0) * w, w);
    const CEbene links(o - (dBreite / 2.0) * w, -w);
    const CEbene oben(o + dHoehe * h, h);
    // The position in the array tells which plane is which, so the order must be kept. Entries 3
    // and 4 are null because no plane is given for them.
    const CEbene* const ebenen[6] = {&boden, &rechts, &links, nullptr, nullptr, &oben};
    return KonvertiereTasche(ebenen);
}

BOOL CMaschinenUebergabe::KonvertiereTasche(const CEbene* const (&)[6])
{
    return FALSE;
}
