// The user-defined timber: its forms, stored form, frame, own carrier face, moving and turning, and
// the plane system of the plane mode.
#include "model/positions/FreiesHolz.h"

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreiesHolzBlattAuswahl.h"
#include "model/positions/PositionsHolz.h"
#include "values/ValueArchive.h"

#include <cmath>
#include <memory>

// Keeps a hand-placed timber as three angles, an insertion point and a length, and derives its
// frame and its own carrier face from them on demand. Reading accepts several stored layouts and
// brings them to the same members. In the plane mode the start and end exist twice, as model
// points and as plane coordinates. Three methods carry changes from one form to the other through
// the sheet's plane system, and leave everything as it is when there is no such system. Directions
// and positions are marked apart throughout, because a map's shift may act on positions but not on
// directions.
IMPLEMENT_SERIAL(CFreiesHolz, CAufPunktHolz, VERSIONABLE_SCHEMA | 8)

namespace
{
constexpr WORD kFreiesHolzVersion = 8;

// Writes the value and its state together, so that a computed number also counts as given.
void Setze(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kSet;
}
} // namespace

CFreiesHolz::CFreiesHolz(BOOL bSpeichern) : CAufPunktHolz(FALSE)
{
    // The base is built with FALSE and the storing is done here, so the timber is entered by this
    // constructor and not by the base as well.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CFreiesHolz::CFreiesHolz(const CFreiesHolz& vorlage, BOOL bSpeichern) : CAufPunktHolz(vorlage, FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    m_MitTraegerFlaeche = vorlage.m_MitTraegerFlaeche;
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    vorlage.GetWinkel(a1, a2, a3);
    SetWinkel1(a1, FALSE);
    SetWinkel2(a2, FALSE);
    SetWinkel3(a3, FALSE);
    SetPunkt(vorlage.GetPunkt());
    // The length goes over as a number and ends up set whatever its state in the template, unlike
    // the flags and fractions below, which are assigned whole.
    Setze(m_Laenge, vorlage.m_Laenge.m_Value);
    SetBreite(vorlage.GetBreiteMass());
    SetStaerke(vorlage.GetStaerkeMass());
    m_InEbene = vorlage.m_InEbene;
    m_Anfangspunkt = vorlage.m_Anfangspunkt;
    m_Endpunkt = vorlage.m_Endpunkt;
    m_AnteilAnfang = vorlage.m_AnteilAnfang;
    m_AnteilEnde = vorlage.m_AnteilEnde;
}

void CFreiesHolz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CFreiesHolz", ar);
    CAufPunktHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kFreiesHolzVersion, 1);
    trace.Version(wVersion);
    if (ar.IsStoring())
    {
        // The order of these rows is the file format and must match the branch for version 5 and
        // later in LiesVersion. The plane coordinates and the plane direction are not written;
        // AktualisiereEbenenWerte derives them again from the points and the angles.
        ar << m_Wert8 << m_Wert7a << m_Wert7b << m_Wert6a << m_Wert6b << m_nVerbindungsWert1
           << m_nVerbindungsWert2;
        ar.WriteObject(static_cast<CPositionsHolz*>(m_pVerbundenesHolz1));
        ar.WriteObject(static_cast<CPositionsHolz*>(m_pVerbundenesHolz2));
        m_Anfangspunkt.Serialize(ar);
        ar << m_AnteilAnfang;
        m_Endpunkt.Serialize(ar);
        ar << m_AnteilEnde << m_InEbene << m_Laenge << m_MitTraegerFlaeche;
        return;
    }
    LiesVersion(ar, wVersion);
}

void CFreiesHolz::LiesVersion(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 5)
    {
        // Each version put its new rows in front of the older ones.
        if (wVersion >= 8)
            ar >> m_Wert8;
        if (wVersion >= 7)
            ar >> m_Wert7a >> m_Wert7b;
        if (wVersion >= 6)
            ar >> m_Wert6a >> m_Wert6b;
        ar >> m_nVerbindungsWert1 >> m_nVerbindungsWert2;
        m_pVerbundenesHolz1 = ReadObjectOf<CPositionsHolz>(ar);
        m_pVerbundenesHolz2 = ReadObjectOf<CPositionsHolz>(ar);
        m_Anfangspunkt.Serialize(ar);
        ar >> m_AnteilAnfang;
        m_Endpunkt.Serialize(ar);
        ar >> m_AnteilEnde >> m_InEbene >> m_Laenge >> m_MitTraegerFlaeche;
        return;
    }
    // The older layouts: the points with bare fractions (4), a bare plane flag (3, 4), then the
    // length and a word that is 1 for a timber on its carrier plane.
    LONG nInEbene = 0;
    // Version 4 holds points, plane flag, length and word; version 3 starts at the flag, versions
    // 1 and 2 at the length. The fractions were stored without a state, so they are marked set
    // here.
    if (wVersion == 4)
    {
        double dAnfang = 0.0, dEnde = 0.0;
        m_Anfangspunkt.Serialize(ar);
        ar >> dAnfang;
        m_Endpunkt.Serialize(ar);
        ar >> dEnde;
        Setze(m_AnteilAnfang, dAnfang);
        Setze(m_AnteilEnde, dEnde);
    }
    if (wVersion >= 3)
        ar >> nInEbene;
    LONG nWort = 0;
    ar >> m_Laenge >> nWort;
    // For versions 1 and 2 the flag is still the 0 from above, so those timbers come in as set and
    // not in a plane.
    m_InEbene.m_Value = static_cast<int>(nInEbene);
    m_InEbene.m_Status = CBasisWert::kSet;
    m_MitTraegerFlaeche.m_Value = nWort == 1 ? 1 : 0;
    m_MitTraegerFlaeche.m_Status = CBasisWert::kSet;
}

int CFreiesHolz::GetBenutzerBezeichnungId() const
{
    // The variant's number serves directly as the text id, and 0 stands for no variant.
    return m_Variante.m_Value != 0 ? m_Variante.m_Value : static_cast<int>(GetNameID());
}

void CFreiesHolz::SetVerbundeneHoelzer(CPositionsHolz* pErstes, CPositionsHolz* pZweites)
{
    m_pVerbundenesHolz1 = pErstes;
    m_pVerbundenesHolz2 = pZweites;
}

// ---- frame, face and moving

void CFreiesHolz::Richtungen(CPunkt& x, CPunkt& y, CPunkt& z) const
{
    // With a1 = 90 degrees and the others 0, X becomes (0, 1, 0) and Y (-1, 0, 0). With a2 = 30
    // degrees alone, X is (0.866, 0, 0.5): the minus sign makes a positive a2 raise the member's
    // far end.
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    GetWinkel(a1, a2, a3);
    // Rz(a1)·Ry(-a2)·Rx(a3): its columns are the member's directions.
    const CMatrix drehung(a1, a2, a3, FALSE);
    x = drehung.GetSpalte(1);
    y = drehung.GetSpalte(2);
    z = drehung.GetSpalte(3);
    for (CPunkt* pRichtung : {&x, &y, &z})
        pRichtung->SetPosition(FALSE);
}

CPunkt CFreiesHolz::Einfuegepunkt() const
{
    CPunkt punkt = GetPunkt();
    punkt.SetPosition(TRUE);
    return punkt;
}

BOOL CFreiesHolz::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                  const CBasePosition& /*position*/)
{
    Richtungen(x, y, z);
    bezug = Einfuegepunkt();
    return TRUE;
}

void CFreiesHolz::ErzeugeEigeneTraegerFlaeche(CRefPointer<CTraegerFlaeche>& pErgebnis) const
{
    const double w = GetBreiteMass();
    const double dLaenge = m_Laenge.m_Value;
    if (w <= GeoEps() || dLaenge <= GeoEps())
        return;
    CPunkt x, y, z;
    Richtungen(x, y, z);
    const CPunkt p0 = Einfuegepunkt();
    CRefObjectArray<CObjPunkt> punkte;
    // The corners run round the rectangle: with all angles 0, P0 at the origin, length 4 and width
    // 0.2 they are (0, 0), (4, 0), (4, 0.2) and (0, 0.2). Each is marked as a position, since it
    // is a sum of a point and directions.
    for (const CPunkt& ecke : {p0, p0 + dLaenge * x, p0 + dLaenge * x + w * y, p0 + w * y})
    {
        CPunkt p = ecke;
        p.SetPosition(TRUE);
        punkte.Add(new CObjPunkt(p));
    }
    CRefPointer<CTraegerFlaeche> pFlaeche(
        new CTraegerFlaeche(p0, CTraegerFlaeche::kArtErgebnis, 0, punkte, nullptr));
    // The member is built below its face: the face looks against the member's Z.
    if (const CPunkt* pNormale = pFlaeche->GetNormale(); pNormale && pNormale->Skalarprodukt(z) > 0.0)
        pFlaeche->Umdrehen();
    pErgebnis = pFlaeche;
}

BOOL CFreiesHolz::GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                             const CTraegerArray& /*flaechen*/) const
{
    CRefPointer<CTraegerFlaeche> pFlaeche;
    if (HatEigeneTraegerFlaeche())
        ErzeugeEigeneTraegerFlaeche(pFlaeche);
    else
        pFlaeche = position.GetTraegerFlaeche();
    if (pFlaeche)
        konturFlaechen.Add(pFlaeche);
    return TRUE;
}

void CFreiesHolz::Transformiere(const CAffineAbbildung& abbildung)
{
    CPunkt x, y, z;
    Richtungen(x, y, z);
    // X and Y are enough for the angles, as Z of a right-handed frame follows from them. A quarter
    // turn about the vertical axis through the origin takes X from (1, 0, 0) to (0, 1, 0) and an
    // insertion point (2, 0, 1) to (0, 2, 1).
    const CPunkt xNeu = abbildung.GetBild(x);
    const CPunkt yNeu = abbildung.GetBild(y);
    BerechneWinkel(xNeu, yNeu);
    const CPunkt bild = abbildung.GetBild(Einfuegepunkt());
    Setze(m_PunktX, bild.x);
    Setze(m_PunktY, bild.y);
    Setze(m_PunktZ, bild.z);
}

// ---- the plane system

std::unique_ptr<CAffineAbbildung> CFreiesHolz::EbenenSystem() const
{
    if (m_InEbene.m_Value == 0)
        return nullptr;
    CPunkt u, v, ursprung;
    bool bMitUrsprung = false;
    // The sheet may give the two plane directions without an origin; the map is then built with a
    // null origin instead of the unset point.
    if (!CFreiesHolzBlattAuswahl::Get().GetEbenenSystem(u, v, ursprung, bMitUrsprung))
        return nullptr;
    u.SetPosition(FALSE);
    v.SetPosition(FALSE);
    ursprung.SetPosition(TRUE);
    return std::make_unique<CAffineAbbildung>(u, v, bMitUrsprung ? &ursprung : nullptr);
}

void CFreiesHolz::AktualisiereEbenenWerte()
{
    const std::unique_ptr<CAffineAbbildung> pEbene = EbenenSystem();
    if (!pEbene)
        return;
    const std::unique_ptr<CAffineAbbildung> pInvers = pEbene->CreateInverse();
    // A plane system that cannot be inverted ends in an exception, before any of the plane values
    // has changed.
    if (!pInvers)
        ThrowNullPointer();
    CPunkt x, y, z;
    Richtungen(x, y, z);
    const CPunkt p = Einfuegepunkt();
    const CPunkt anfang = pInvers->GetBild(m_Anfangspunkt);
    const CPunkt ende = pInvers->GetBild(m_Endpunkt);
    Setze(m_AnfangX, anfang.x);
    Setze(m_AnfangY, anfang.y);
    Setze(m_EndeX, ende.x);
    Setze(m_EndeY, ende.y);
    const CPunkt q1 = pInvers->GetBild(p);
    // The direction is taken from the images of two positions, the insertion point and the point
    // one X further, so the plane's origin cancels out in the difference. Images (1, 1) and (1, 2)
    // give atan2(1, 0), which is 90 degrees.
    CPunkt spitze = p + x;
    spitze.SetPosition(TRUE);
    const CPunkt q2 = pInvers->GetBild(spitze);
    m_WinkelInEbene.SetRadians(std::atan2(q2.y - q1.y, q2.x - q1.x));
    m_WinkelInEbene.m_Status = CBasisWert::kSet;
    m_Laenge.m_Status = CBasisWert::kSet;
    Refresh();
}

void CFreiesHolz::PunkteAusEbenenWerten()
{
    const std::unique_ptr<CAffineAbbildung> pEbene = EbenenSystem();
    if (!pEbene)
        return;
    // The third coordinate 0 puts both points exactly into the plane, so any distance from it that
    // they had before is lost.
    m_Anfangspunkt = pEbene->GetBild(CPunkt(m_AnfangX.m_Value, m_AnfangY.m_Value, 0.0));
    m_Endpunkt = pEbene->GetBild(CPunkt(m_EndeX.m_Value, m_EndeY.m_Value, 0.0));
}

void CFreiesHolz::EndeAusLaengeUndWinkel()
{
    // Asked first so that the end coordinates stay untouched outside the plane mode;
    // PunkteAusEbenenWerten would stop only after they had been changed.
    if (!EbenenSystem())
        return;
    const double dWinkel = m_WinkelInEbene.m_Value;
    // The angle is held in radians. From a start at (1, 2), length 5 and a direction of 90 degrees
    // lead to the end (1, 7).
    Setze(m_EndeX, m_AnfangX.m_Value + m_Laenge.m_Value * std::cos(dWinkel));
    Setze(m_EndeY, m_AnfangY.m_Value + m_Laenge.m_Value * std::sin(dWinkel));
    PunkteAusEbenenWerten();
}
