/*
 * Places a catalogue hanger between a carrier, the first member, and a joist, the second, and
 * reshapes their bodies for it. ModifyKoerper branches on the record: concealed hangers go through
 * BerechneNHT for either member, the others through BerechneStandard for the joist alone. Both
 * derive a frame from the members' boxes and directions, build a new sheet body in it and then cut
 * the wood. Drill bodies stand in the hanger's list and in the joist's, so the two must be changed
 * together. WaehleBalkenschuh picks the record, without which nothing can be computed.
 */
#include "model/machining/Balkenschuh.h"

#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "values/ValueArchive.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CBalkenschuh, CBaseBearbeitung, VERSIONABLE_SCHEMA | 5)

namespace
{
CPunkt SchuhEinheit(CPunkt p)
{
    p.Normiere();
    return p;
}

// The distance of b from the plane through a square to the direction.
double SchuhAbstand(const CPunkt& a, const CPunkt& b, const CPunkt& richtung)
{
    // Signed, and a true length only for a unit direction: from x = 1 to x = 4 it gives 3 along +x
    // and -3 along -x.
    return (b - a).Skalarprodukt(richtung);
}

// A member face on the plane, unbounded, of the kind.
CRefPointer<CHolzFlaeche> SchuhSchnittFlaeche(const CEbene& ebene, int nArt)
{
    CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
    pFlaeche->SetEbene(ebene, 0);
    pFlaeche->SetFlaechenArt(nArt);
    return pFlaeche;
}

CRefPointer<CObjPunkt> SchuhVektor(const CPunkt& p)
{
    CRefPointer<CObjPunkt> pVektor(new CObjPunkt(p));
    // Marks a direction rather than a location, since Transformiere sends the anchor and the
    // vectors through the same mapping call.
    pVektor->SetPosition(FALSE);
    return pVektor;
}
} // namespace

CBalkenschuh::CBalkenschuh(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nHolzEnde,
                           Datensatz_Balkenverbinder* pVerbinder, int nUser)
{
    // Dropped: the hanger keeps what was done so far, as it stands in the store.
    SwallowExceptions(
        [&]
        {
            // Comes before AddHolz: once both members are attached, this hanger could itself match
            // the search for an older one between them.
            KillAlteBearbeitung(&hartHolz, &weichHolz);
            SetzeGesetzt(m_HolzEnde, nHolzEnde);
            m_pVerbinder = pVerbinder;
            SetUserBearbeitung(nUser);
            AddHolz(&hartHolz);
            AddHolz(&weichHolz);
            AddToDataBase(FALSE);
        },
        "Fehler in  CBalkenschuh::CBalkenschuh(CHolz &HartHolz , CHolz &WeichHolz , int "
        "_UserBearbeitung/*false*/)");
}

CBalkenschuh::~CBalkenschuh()
{
    // GetFormtyp throws without a record, so that is ruled out before the switch.
    if (!m_pVerbinder || !CGesamtBerechnungsDienste::Get().IsAktiv())
        return;
    // Dropped: a member that cannot be computed again keeps the body it had.
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pTraeger = GetErstesHolz();
            CBearbeitetesHolz* pBalken = GetZweitesHolz();
            // The joist is computed without the hanger's drill bodies.
            if (pBalken)
                EntferneBohrungen(*pBalken);
            // Only the hanger housed in the carrier's top renews the carrier, then falls through
            // to the joist. The plain kind ends in the default branch because it cuts neither
            // body.
            switch (GetFormtyp())
            {
            case Datensatz_Balkenverbinder::kVerdecktHolz:
                if (pTraeger)
                    pTraeger->Aktualisieren(TRUE);
                [[fallthrough]];
            case Datensatz_Balkenverbinder::kTypI:
            case Datensatz_Balkenverbinder::kTypT:
            // Its half-round recess and drill body leave the joist with it.
            case Datensatz_Balkenverbinder::kVerdecktStahl:
                if (pBalken)
                    pBalken->Aktualisieren(TRUE);
                break;
            default:
                break;
            }
        });
}

int CBalkenschuh::GetFormtyp() const
{
    if (!m_pVerbinder)
        ThrowNullPointer();
    return m_pVerbinder->Formtyp.m_Value;
}

BOOL CBalkenschuh::GetText(CString& text, const CBearbeitetesHolz*) const
{
    SwallowExceptions(
        [&]
        {
            if (m_pVerbinder)
                text = m_pVerbinder->BEZ.GetString();
        },
        "Fehler in CBalkenschuh::GetText");
    return TRUE;
}

CHolzMultiPlane* CBalkenschuh::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    return m_pBlech;
}

BOOL CBalkenschuh::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    SwallowExceptions(
        [&]
        {
            // The throw ends in the guard around it, so a missing member or record is reported and
            // the caller still gets FALSE.
            if (!pHolz || !m_pVerbinder)
                ThrowNullPointer();
            if (m_pVerbinder->IstVerdeckt())
                BerechneNHT(*pHolz);
            else if (pHolz == GetZweitesHolz())
                BerechneStandard(*pHolz);
        },
        "Fehler in  BOOL CBalkenschuh::ModifyKoerper(CHolz& WeichHolz)");
    return FALSE;
}

void CBalkenschuh::NeuesBlech()
{
    // Replaces the sheet on each application; whatever is needed from the former one has to be
    // read before this call.
    m_pBlech = new CBalkenschuh_Blech;
    m_pBlech->m_Formtyp = m_pVerbinder->Formtyp;
}

void CBalkenschuh::BerechneStandard(CBearbeitetesHolz& balken)
{
    CPunkt x, y, z, xc;
    balken.GetRichtungen(x, y, z);
    if (CBearbeitetesHolz* pTraeger = GetErstesHolz())
        pTraeger->GetRichtungX(xc);
    CPunkt pMin, pMax;
    balken.HuellKoerper(pMin, pMax);
    const int nFormtyp = GetFormtyp();
    // The origin is the middle of the box's lower edge at the start; the T plate is centred in the
    // height too. For a joist 0.10 wide and 0.20 high that is 0.05 across and, for the T plate,
    // 0.10 up.
    CPunkt o = pMin + (0.5 * SchuhAbstand(pMin, pMax, y)) * y;
    if (nFormtyp == Datensatz_Balkenverbinder::kTypT)
        o += (0.5 * SchuhAbstand(pMin, pMax, z)) * z;
    // Archives of versions 1 and 2 hold a sheet but no end, so the end is found from where that
    // sheet sits, before NeuesBlech replaces it. Along the axis, a joist from 0 to 4 with a sheet
    // from 0 to 0.08 leaves 3.92 at the far side against 0 at the near one, which gives the start
    // head.
    if (m_HolzEnde.m_Value == 0)
    {
        if (!m_pBlech || !balken.GetKoerper())
            ThrowNullPointer();
        CPunkt sMin, sMax;
        m_pBlech->HuellKoerper(sMin, sMax, x, y, z);
        SetzeGesetzt(m_HolzEnde, (pMax - sMax).Betrag() > (pMin - sMin).Betrag() ? CHolzFlaeche::kAnfangsKopf
                                                                                 : CHolzFlaeche::kEndKopf);
    }
    // Points out of the joist at the end that sits in the hanger: -x at the start, x at the end,
    // where the origin also moves to the end face.
    CPunkt u = -x;
    if (m_HolzEnde.m_Value != CHolzFlaeche::kAnfangsKopf)
    {
        u = x;
        o += SchuhAbstand(o, pMax, x) * x;
    }
    CPunkt v = xc;
    // Keeps u x v from pointing down. The height vector below is the same product, so without
    // turns the sheet stands upright whichever way the carrier runs.
    if (u.Kreuzprodukt(v).z < -GeoEps())
        v = -v;
    // Each turn swings v by 90 degrees about the joist's axis when v is square to it. The height
    // is computed afterwards and so turns along.
    for (int i = 0; i < GetWendung(); ++i)
        v = v.Kreuzprodukt(u);
    NeuesBlech();
    // Brought to unit length before the record's measure is applied; with an oblique carrier the
    // cross product is shorter than 1 and would shrink the sheet.
    const CPunkt n = m_pVerbinder->Hoehe.m_Value * SchuhEinheit(v.Kreuzprodukt(-u));
    v = m_pVerbinder->Breite.m_Value * SchuhEinheit(v);
    if (nFormtyp == Datensatz_Balkenverbinder::kTypT)
        m_pBlech->ErzeugeKoerperTypT(o, kStegLaenge * SchuhEinheit(u), v, n);
    else
        m_pBlech->BaueKoerper(o, u, v, n);
    m_pBlech->AddToDataBase(TRUE);
    m_pBlech->SetBezeichnung(m_pVerbinder->BEZ.GetString());
    // Cutting comes last: the sheet is placed by the box of the joist before this cut, and the T
    // plate reads its dowels from the new sheet.
    if (nFormtyp == Datensatz_Balkenverbinder::kTypI)
        KuerzeHolzEnde(balken, kKuerzung, m_HolzEnde.m_Value);
    else if (nFormtyp == Datensatz_Balkenverbinder::kTypT)
        BerechneTypT(balken, v);
}

void CBalkenschuh::KuerzeHolzEnde(CBearbeitetesHolz& balken, double dLaenge, int nHolzEnde)
{
    CHolzMultiPlane* pKoerper = balken.GetKoerper();
    if (!pKoerper)
        return;
    CPunkt x;
    balken.GetRichtungX(x);
    // Both signs move the head into the joist: -0.004 along the axis at the end, +0.004 at the
    // start.
    pKoerper->VerschiebeFlaechen(nHolzEnde, nHolzEnde == CHolzFlaeche::kEndKopf ? -dLaenge : dLaenge, x,
                                 FALSE);
}

void CBalkenschuh::BerechneTypT(CBearbeitetesHolz& balken, const CPunkt& breite)
{
    CPunkt x;
    balken.GetRichtungX(x);
    const CPunkt w = SchuhEinheit(breite);
    CPunkt pMin, pMax;
    balken.HuellKoerper(pMin, pMax);
    const CPunkt c = 0.5 * (pMin + pMax);
    // 0.004 + 0.105 puts the slot's bottom 0.109 behind the uncut end. The slot reaches 0.004 to
    // each side of the joist's middle.
    const double dTiefe = kKuerzung + kStegLaenge;
    const double dHalb = 0.5 * kSchlitzBreite;
    const bool bEnde = m_HolzEnde.m_Value == CHolzFlaeche::kEndKopf;
    const CEbene kopf = bEnde ? CEbene(pMax - kKuerzung * x, x) : CEbene(pMin + kKuerzung * x, -x);
    const CEbene grund = bEnde ? CEbene(pMax - dTiefe * x, x) : CEbene(pMin + dTiefe * x, -x);
    const int nKopf = m_HolzEnde.m_Value;
    CRefObjectArray<CFlaeche> flaechen(1);
    // The faces follow the outline of the cut in order: head, slot side, bottom, other side, head
    // again. The normals point out of the remaining wood, so the two sides face each other across
    // the slot.
    flaechen.Add(SchuhSchnittFlaeche(kopf, nKopf));
    flaechen.Add(SchuhSchnittFlaeche(CEbene(c + dHalb * w, -w), kSchlitzSeite));
    flaechen.Add(SchuhSchnittFlaeche(grund, kSchlitzGrund));
    flaechen.Add(SchuhSchnittFlaeche(CEbene(c - dHalb * w, w), kSchlitzSeite));
    flaechen.Add(SchuhSchnittFlaeche(kopf, nKopf));
    MehrEbenenSchnittHolz(flaechen, &balken, TRUE, 1, 10.0);

    // The holes of the previous application go first, or they would pile up with each computation.
    EntferneBohrungen(balken);
    const CRefObjectArray<CBohrMultiPlane>& duebel = m_pBlech->GetBohrungen();
    for (int j = 1; j <= duebel.GetUpperBound(); ++j)
    {
        const CBohrMultiPlane& dorn = *duebel.GetAt(j);
        CPunkt s = dorn.GetStartPunkt(), e = dorn.GetEndPunkt();
        CPunkt n = e - s;
        // A dowel without length has no direction to normalise.
        if (n.Betrag() > GeoEps())
            n.Normiere();
        // Moves both ends to the planes of the box corners and a little beyond, so the hole passes
        // through the whole joist. Across a joist from 0 to 0.1, a dowel from 0.01 to 0.09 becomes
        // -0.0005 to 0.1005. This presumes that the dowel runs from the pMin side towards pMax.
        s += (SchuhAbstand(s, pMin, n) - kDuebelUeberstand) * n;
        e += (SchuhAbstand(e, pMax, n) + kDuebelUeberstand) * n;
        AddBohrung(balken, new CBohrMultiPlane(s, e, dorn.GetDurchmesser(), 0));
    }
}

void CBalkenschuh::BerechneNHT(CBearbeitetesHolz& holz)
{
    CBearbeitetesHolz* pTraeger = GetErstesHolz();
    CBearbeitetesHolz* pBalken = GetZweitesHolz();
    if (!pTraeger || !pBalken)
        ThrowNullPointer();
    CPunkt xc, yc, zc, xj, yj, zj, c0, c1, j0, j1;
    pTraeger->GetRichtungen(xc, yc, zc);
    pBalken->GetRichtungen(xj, yj, zj);
    pTraeger->HuellKoerper(c0, c1);
    pBalken->HuellKoerper(j0, j1);
    const CEbene oben(c1, zc);
    const CEbene mitte(0.5 * (c0 + c1), yc);
    // Start values of an empty range. If the joist has no body they stay, both magnitudes are
    // equal and the side through c0 is taken.
    double dMin = 1e6, dMax = -1e6;
    if (const CHolzMultiPlane* pKoerper = pBalken->GetKoerper())
        GetKoerperAbstandsbereich(*pKoerper, mitte, dMin, dMax);
    // The joist lies where it reaches farther from the carrier's middle plane: a range from 0.06
    // to 4 gives the side through c1, one from -4 to -0.06 the side through c0. The normal points
    // outwards, so the depth runs towards the joist.
    const CEbene seite = std::fabs(dMax) > std::fabs(dMin) ? CEbene(c1, yc) : CEbene(c0, -yc);
    const CEbene balkenMitte(0.5 * (j0 + j1), yj);
    CPunkt anker;
    // The anchor lies on the carrier's upper edge at the middle of the joist's width. Planes
    // without a single common point, as with a joist parallel to the carrier, end the application
    // before the points and the sheet are replaced.
    if (!SchnittpunktDreiEbenen(anker, oben, seite, balkenMitte))
        return;
    const CPunkt tiefe = m_pVerbinder->a.m_Value * seite.GetNormale();
    const CPunkt hoehe = m_pVerbinder->Hoehe.m_Value * zc;
    const CPunkt breite = m_pVerbinder->Breite.m_Value * SchuhEinheit(hoehe.Kreuzprodukt(tiefe));
    // Set before the cutting below, because SchneideStueck orders the solids by the height vector.
    m_pAnkerPunkt = new CObjPunkt(anker);
    m_pTiefenVektor = SchuhVektor(tiefe);
    m_pBreitenVektor = SchuhVektor(breite);
    m_pHoehenVektor = SchuhVektor(hoehe);

    NeuesBlech();
    m_pBlech->m_Blechdicke = m_pVerbinder->d;
    if (GetFormtyp() == Datensatz_Balkenverbinder::kVerdecktHolz)
        m_pBlech->ErzeugeKoerperNHT_H(anker, tiefe, breite, hoehe);
    else
        m_pBlech->ErzeugeKoerperNHT_S(anker, tiefe, breite, hoehe);
    m_pBlech->SetBezeichnung(m_pVerbinder->BEZ.GetString());
    m_pBlech->AddToDataBase(TRUE);

    // Either member's pass rebuilds the sheet, but only the joist's pass renews the drill body.
    if (&holz == pBalken)
    {
        SchneideStueck(holz, 1);
        EntferneBohrungen(holz);
        // The drill axis starts 0.002 outside the carrier's side face and runs down by the
        // hanger's height.
        const CPunkt s = anker + 0.002 * SchuhEinheit(tiefe);
        AddBohrung(holz, new CBohrMultiPlane(s, s - hoehe, kBohrDurchmesser, kBohrart));
    }
    else if (GetFormtyp() == Datensatz_Balkenverbinder::kVerdecktHolz)
        SchneideStueck(holz, 2);
}

void CBalkenschuh::SchneideStueck(CBearbeitetesHolz& holz, int nStueck) const
{
    if (!holz.GetKoerper() || !m_pBlech || !m_pHoehenVektor)
        return;
    // Ordered up the height: the half cylinder reaches lower than either plate.
    CRefObjectArray<CHolzMultiPlane> stuecke(1);
    m_pBlech->GetKoerper(*m_pHoehenVektor, stuecke);
    // The piece numbers have a meaning only for exactly two solids; with any other count nothing
    // is cut.
    if (stuecke.GetSize() != 2)
        return;
    // The member's own faces keep their kinds, the recess's faces are cut faces.
    SchneideMitKoerper(&holz, stuecke.GetAt(nStueck), CAbschneiden::kSchnittFlaeche);
}

void CBalkenschuh::EntferneBohrungen(CBearbeitetesHolz& balken)
{
    // The joist's entries are found through the hanger's own list, so that list is emptied last.
    // The joist passed must be the one the bodies were added to.
    for (int i = 1; i <= m_Bohrungen.GetUpperBound(); ++i)
        balken.EntferneBohrung(m_Bohrungen.GetAt(i));
    m_Bohrungen.RemoveAll();
}

void CBalkenschuh::AddBohrung(CBearbeitetesHolz& balken, CBohrMultiPlane* pBohrung)
{
    // The hanger's list takes the new body first, so it has a holder before the joist receives the
    // pointer.
    m_Bohrungen.Add(pBohrung);
    balken.AddBohrung(pBohrung);
}

void CBalkenschuh::KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes)
{
    LoescheErsteVerbindung(pHolz, pAnderes,
                           [](const CBaseBearbeitung& alt) { return alt.IstBalkenschuh() != FALSE; });
}

void CBalkenschuh::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (!pAbbildung)
        return;
    // Hangers of the standard kinds and T plates have no anchor or vectors; their null pointers
    // are skipped.
    for (CObjPunkt* pPunkt : {m_pAnkerPunkt.operator CObjPunkt*(), m_pTiefenVektor.operator CObjPunkt*(),
                              m_pBreitenVektor.operator CObjPunkt*(), m_pHoehenVektor.operator CObjPunkt*()})
        if (pPunkt)
            pAbbildung->Abbilden(*pPunkt);
    if (!m_pBlech)
        ThrowNullPointer();
    // The solids take a non-const mapping, so they get a copy and the caller's stays as it is.
    CAffineAbbildung abbildung(*pAbbildung);
    m_pBlech->Transformiere(&abbildung);
    for (int i = 1; i <= m_Bohrungen.GetUpperBound(); ++i)
        m_Bohrungen.GetAt(i)->Transformiere(&abbildung);
}

void CBalkenschuh::SammleBlechKoerper(CGraphObjArray& ziel) const
{
    if (m_pBlech)
        ziel.Add(m_pBlech);
}

void CBalkenschuh::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // The version read decides which blocks follow. The sheet is part of each version and stands
    // last, so it is found only if the blocks before it were read exactly.
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (wVersion >= 5)
        SerializeItems(ar, m_pAnkerPunkt, m_pTiefenVektor, m_pBreitenVektor, m_pHoehenVektor);
    if (wVersion >= 4)
        SerializeItems(ar, m_pVerbinder, m_HolzEnde);
    else if (wVersion == 3)
    {
        // Has to be read although its value is dropped, because the drill bodies come right after
        // it.
        Int verworfen;
        SerializeItems(ar, m_HolzEnde, verworfen);
    }
    if (wVersion >= 2)
        m_Bohrungen.Serialize(ar);
    SerializeItems(ar, m_pBlech);
}

BOOL WaehleBalkenschuh(CBalkenschuh& schuh, const CRefObjectArray<Datensatz_Balkenverbinder>& saetze)
{
    // The type comes from the sheet, so a hanger without a record can still be given one. Without
    // a sheet the 0 leads to the plain kind.
    const int nBlechTyp = schuh.GetBlech() ? schuh.GetBlech()->m_Formtyp.m_Value : 0;
    const bool bTypI = nBlechTyp == Datensatz_Balkenverbinder::kTypI || nBlechTyp == 1;
    const bool bTypT = nBlechTyp == Datensatz_Balkenverbinder::kTypT || nBlechTyp == 2;
    const int nTyp =
        bTypT ? Datensatz_Balkenverbinder::kTypT
              : (bTypI ? Datensatz_Balkenverbinder::kTypI : Datensatz_Balkenverbinder::kBalkenschuh);
    const auto mass = [bTypT](const Datensatz_Balkenverbinder& satz)
    { return bTypT ? satz.Hoehe.m_Value : satz.Breite.m_Value; };
    std::vector<Datensatz_Balkenverbinder*> passende;
    for (int i = 1; i <= saetze.GetUpperBound(); ++i)
        if (Datensatz_Balkenverbinder* pSatz = saetze.GetAt(i); pSatz && pSatz->Formtyp.m_Value == nTyp)
            passende.push_back(pSatz);
    // Stable: of equal sizes the first in the database's order.
    std::stable_sort(passende.begin(), passende.end(),
                     [&](const Datensatz_Balkenverbinder* a, const Datensatz_Balkenverbinder* b)
                     { return mass(*a) < mass(*b); });
    double dZiel = 0.0;
    if (const CBearbeitetesHolz* pHolz = schuh.GetErstesHolz())
    {
        CPunkt x, y, z, pMin, pMax;
        pHolz->GetRichtungen(x, y, z);
        pHolz->HuellKoerper(pMin, pMax);
        dZiel = SchuhAbstand(pMin, pMax, bTypT ? z : y);
    }
    // The list ascends, so its last entry is the largest and serves when none is big enough. With
    // sizes 0.08, 0.10 and 0.12, a target of 0.10 takes 0.10 and a target of 0.14 takes 0.12.
    Datensatz_Balkenverbinder* pGewaehlt = passende.empty() ? nullptr : passende.back();
    // The tolerance lets a record pass that falls short of the target by rounding only.
    for (Datensatz_Balkenverbinder* pSatz : passende)
        if (mass(*pSatz) >= dZiel - GeoEps())
        {
            pGewaehlt = pSatz;
            break;
        }
    // Without a record of the type this stores null in place of any former record, and the hanger
    // cannot be applied until it gets one.
    schuh.SetVerbinder(pGewaehlt);
    return pGewaehlt != nullptr;
}
