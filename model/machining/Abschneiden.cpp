/*
 * Cuts the body of a timber at a plane, with the bodies of other timbers or with a cylinder
 * through a circle. CAbschneiden::ModifyKoerper chooses between the first two by m_nModus, and the
 * derived class overrides it for the circle. The plane cut splits the body directly; the others
 * hand tool bodies to SchneideMitKoerpern, which puts the result into the timber. What a first run
 * finds out, the head in m_KopfArt or the cylinder, is kept for later runs and archived.
 */
#include "model/machining/Abschneiden.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/cad/CadKreis.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KopfEbene.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CAbschneiden, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CAbschneiden_an_Kreis, CAbschneiden, VERSIONABLE_SCHEMA | 1)

BOOL SchneideMitKoerpern(CBearbeitetesHolz& holz, const CRefObjectArray<CMultiPlane>& werkzeuge,
                         int nFlaechenArt)
{
    const CRefPointer<CHolzMultiPlane> pKoerper(holz.GetKoerper());
    // Without a body or a tool the timber stays as it is and the answer is FALSE.
    if (!pKoerper || werkzeuge.GetSize() == 0)
        return FALSE;
    CKoerperArray operand(1), ergebnis(1);
    operand.Add(pKoerper);
    CKoerperOperation operation(&operand, nullptr, &werkzeuge, nullptr);
    operation.GetErgebnis(ergebnis);
    CRefPointer<CHolzMultiPlane> pNeu;
    // The array counts from 1. The last timber part becomes the new body and the others go into it
    // through UebernehmeKopien, so the timber ends with a single body even when the cut leaves
    // several parts.
    for (int i = ergebnis.GetUpperBound(); i >= 1; --i)
    {
        auto* pTeil = KindCast<CHolzMultiPlane>(ergebnis.GetAt(i));
        if (!pTeil)
            continue;
        // Has to come before UebertrageQuellArten: this loop covers all timber faces of the part
        // and would replace any kinds assigned there.
        for (int f = 1; f <= pTeil->GetAnzahlFlaechen(); ++f)
            if (auto* pFlaeche = KindCast<CHolzFlaeche>(pTeil->GetFlaeche(f)))
                pFlaeche->SetFlaechenArt(nFlaechenArt);
        UebertrageQuellArten(*pTeil, operation.m_dictFlaechenZuordnung, pKoerper);
        if (!pNeu)
            pNeu = pTeil;
        else
            pNeu->UebernehmeKopien(pTeil);
    }
    // When the operation yields no timber part, the old body stays in place.
    if (!pNeu)
        return FALSE;
    holz.SetKoerper(pNeu);
    return TRUE;
}

BOOL SchneideMitKoerper(CBearbeitetesHolz* pHolz, CMultiPlane* pKoerper, int nFlaechenArt)
{
    if (!pHolz)
        ThrowNullPointer();
    CRefObjectArray<CMultiPlane> werkzeuge(1);
    // A null tool is not added, so SchneideMitKoerpern finds none and answers FALSE; a null timber
    // has thrown already.
    if (pKoerper)
        werkzeuge.Add(pKoerper);
    return SchneideMitKoerpern(*pHolz, werkzeuge, nFlaechenArt);
}

// ---- CAbschneiden

CEbene CAbschneiden::Standardebene()
{
    // Fills the plane members that a mode does not use, and stands in for an invalid plane in
    // Serialize.
    return CEbene(CPunkt(1.0, 0.0, 0.0), -100.0);
}

CAbschneiden::CAbschneiden()
{
    m_Zusatzmass.m_Value = 0.0;
}

CAbschneiden::CAbschneiden(CBearbeitetesHolz& holz, const CEbene& ebene, int nKopfArt, int nUserBearbeitung)
    : m_Schnittebene(ebene), m_Schnittebene2(Standardebene())
{
    // A head of 0 leaves the choice open until the first cut determines it.
    SetzeGesetzt(m_KopfArt, nKopfArt);
    SetzeGesetzt(m_Zusatzmass, 0.0);
    AddToDataBase(FALSE);
    AddHolz(&holz);
    SetUserBearbeitung(nUserBearbeitung);
}

CAbschneiden::CAbschneiden(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nKopfArt,
                           int nUserBearbeitung)
    : m_Schnittebene(Standardebene()), m_Schnittebene2(Standardebene()), m_nModus(kModusHoelzer)
{
    SetzeGesetzt(m_KopfArt, nKopfArt);
    SetzeGesetzt(m_Zusatzmass, 0.0);
    AddToDataBase(FALSE);
    // The order counts: SchneideAnHoelzern leaves the first timber uncut, and GetText answers
    // differently for the second.
    AddHolz(&hartHolz);
    AddHolz(&weichHolz);
    SetUserBearbeitung(nUserBearbeitung);
}

BOOL CAbschneiden::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    switch (m_nModus)
    {
    case kModusEbene:
        return SchneideAnEbene(*pHolz);
    case kModusHoelzer:
        return SchneideAnHoelzern(*pHolz);
    default:
        // Does nothing for the circle mode, whose cut is made by
        // CAbschneiden_an_Kreis::ModifyKoerper.
        return TRUE;
    }
}

BOOL CAbschneiden::SchneideAnEbene(CBearbeitetesHolz& holz)
{
    CPunkt x;
    holz.GetRichtungX(x);
    CEbene ebene(m_Schnittebene);
    // Turns a copy, so the stored plane keeps its direction. With the normal (-1,0,0) and the
    // timber's x direction (1,0,0) the product is -1 and the plane is turned to point along x.
    if (ebene.GetNormale().Skalarprodukt(x) < 0.0)
        ebene.Umdrehen();
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    // Runs while the normal still points along x, and only when no head is set; later runs keep
    // the head found here.
    if (m_KopfArt.m_Value == 0 && pKoerper)
        SetzeGesetzt(m_KopfArt, ErmittleKopfSeiteZurEbene(holz, ebene));
    // For the start head the normal now points against x. Of the parts the split below returns,
    // the first is kept.
    if (m_KopfArt.m_Value == CHolzFlaeche::kAnfangsKopf)
        ebene.Umdrehen();
    if (!pKoerper)
        return FALSE;
    const CRefPointer<CHolzFlaeche> pSchnittFlaeche(new CHolzFlaeche);
    pSchnittFlaeche->SetFlaechenArt(m_KopfArt.m_Value);
    const CRefObjectArray<CHolzMultiPlane> teile = SchneideKoerperMitEbene(pKoerper, &ebene, pSchnittFlaeche);
    // If the split returns no parts, the body stays, yet the answer is TRUE.
    if (teile.GetSize() > 0)
        holz.SetKoerper(teile.GetAt(1));
    return TRUE;
}

BOOL CAbschneiden::SchneideAnHoelzern(CBearbeitetesHolz& holz)
{
    CBearbeitetesHolz* pHart = GetErstesHolz();
    // The first timber only serves as a tool and keeps its body.
    if (&holz == pHart)
        return TRUE;
    if (m_KopfArt.m_Value == 0)
        SetzeGesetzt(m_KopfArt,
                     LiegtAmAnfang(&holz, pHart) ? CHolzFlaeche::kAnfangsKopf : CHolzFlaeche::kEndKopf);
    CRefObjectArray<CMultiPlane> werkzeuge(1);
    for (CBearbeitetesHolz* pAnderes : GetHoelzer())
        if (pAnderes != &holz && pAnderes->GetKoerper())
            werkzeuge.Add(pAnderes->GetKoerper());
    // The result is not passed on: TRUE comes back even when nothing was cut.
    SchneideMitKoerpern(holz, werkzeuge, kSchnittFlaeche);
    return TRUE;
}

BOOL CAbschneiden::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    if (m_nModus == kModusEbene)
    {
        text = LoadLanguageString(IDS_BEARB_ABSCHNEIDEN_KANTE);
        return TRUE;
    }
    text = LoadLanguageString(IDS_BEARB_ABSCHNEIDEN_HOLZ);
    // The text is filled in either way; the answer is FALSE only for the second timber, and a null
    // timber gives TRUE.
    return !(pHolz && pHolz == GetZweitesHolz());
}

void CAbschneiden::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (!pAbbildung)
        return;
    m_Schnittebene.Abbilden(*pAbbildung);
    m_Schnittebene2.Abbilden(*pAbbildung);
}

void CAbschneiden::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // Version 2 has the reserve and the second plane ahead of the first plane. Version 1 lacks
    // both, so they are set here and no earlier values remain.
    if (SerializeVersion(ar, 2, 1) == 2)
    {
        SerializeItems(ar, m_nReserve);
        m_Schnittebene2.Serialize(ar);
    }
    else
    {
        m_nReserve = 0;
        m_Schnittebene2 = Standardebene();
    }
    m_Schnittebene.Serialize(ar);
    SerializeItems(ar, m_KopfArt, m_Zusatzmass, m_nModus);
    if (!m_Schnittebene.IsValid())
        m_Schnittebene = Standardebene();
}

// ---- CAbschneiden_an_Kreis

CAbschneiden_an_Kreis::CAbschneiden_an_Kreis(CBearbeitetesHolz& holz, CGOCadCircle* pKreis,
                                             const CEbene& ebene, int nUserBearbeitung)
    : m_pKreis(pKreis)
{
    // These members belong to the base class, so they are assigned here and cannot stand in the
    // initialiser list.
    m_Schnittebene = ebene;
    m_Schnittebene2 = Standardebene();
    m_nModus = kModusKreis;
    SetzeGesetzt(m_KopfArt, 0);
    SetzeGesetzt(m_Zusatzmass, 0.0);
    AddToDataBase(FALSE);
    AddHolz(&holz);
    SetUserBearbeitung(nUserBearbeitung);
}

void CAbschneiden_an_Kreis::ErzeugeKreisKoerper(const CBearbeitetesHolz& holz)
{
    CRefPointer<CKreis> pKreis;
    if (!m_pKreis || !m_pKreis->GetKreis(pKreis))
        ThrowNullPointer();
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return;
    double dMin = 1000000.0, dMax = -1000000.0;
    GetKoerperAbstandsbereich(*pKoerper, m_Schnittebene, dMin, dMax);
    const CPunkt& n = m_Schnittebene.GetNormale();
    const CPunkt& mitte = pKreis->GetMittelpunkt();
    // The axis runs through the circle's centre along the plane's normal and passes the body by
    // 0.1 at both ends. With the centre on the plane and distances from -0.2 to 0.3, it reaches
    // from -0.3 to 0.4.
    const CRefPointer<CBohrMultiPlane> pZylinder(new CBohrMultiPlane(
        mitte + (dMin - 0.1) * n, mitte + (dMax + 0.1) * n, 2.0 * pKreis->GetRadius(), 0));
    // An empty cylinder is not kept: the cut then has no tool and the next run tries again.
    if (!pZylinder->IsLeer())
        m_pZylinder = pZylinder;
}

BOOL CAbschneiden_an_Kreis::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    // Built from the body as it is at the first run, then reused.
    if (!m_pZylinder)
        ErzeugeKreisKoerper(*pHolz);
    SchneideMitKoerper(pHolz, m_pZylinder, kKreisFlaeche);
    return TRUE;
}

void CAbschneiden_an_Kreis::Serialize(CArchive& ar)
{
    CAbschneiden::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    // The cylinder is archived with its circle, so a cut read back with one does not build it
    // anew.
    SerializeItems(ar, m_pZylinder, m_pKreis);
}
