// The dormers of files before version 14: their points and object array dropped, the fields each
// version added read newest first, then what the newer versions hold and they do not converted.
#include "model/openings/Gaupe.h"

#include "core/ReadObjectOf.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FachwerkKennung.h"
#include "model/positions/BasePosition.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "values/ValueArchive.h"

namespace
{
// The old stream holds no count for these points, so this number is part of the file format:
// another value would shift every read after it.
constexpr int kAltePunkte = 12;

// The next stored object of a registered class, dropped.
void VerwirfObjekt(CArchive& ar)
{
    if (CObject* pObjekt = ar.ReadObject(nullptr))
        DiscardRefusedObject(pObjekt);
}

// A counted list; each entry may take no less than its tag.
DWORD_PTR LiesAnzahl(CArchive& ar)
{
    const DWORD_PTR nAnzahl = ar.ReadCount();
    ar.CheckCountFits(nAnzahl, sizeof(WORD));
    return nAnzahl;
}

// A position that the dormer owns, read into its link.
template <class T> void LiesEigene(CArchive& ar, CPtr<T>& link, CDialogTarget* pBesitzer)
{
    ar >> link;
    if (link)
        link->SetBesitzer(pBesitzer);
}
} // namespace

// Runs on loading alone, and the order of the reads is the format. The parts are read first and
// converted last, because the conversion looks at the kind of dormer and at the window links.
void CGaupe::LiesAlteFassung(CArchive& ar, WORD wVersion)
{
    for (int n = 0; n < kAltePunkte; ++n)
    {
        CPunkt punkt{CForReading()};
        punkt.Serialize(ar);
    }
    for (DWORD_PTR n = LiesAnzahl(ar); n > 0; --n)
        VerwirfObjekt(ar);
    LiesAlteGlieder(ar, wVersion);
    // Old files hold one number between the two carrier links that has no member now; it is read
    // into a local and dropped.
    int nLeer = 0;
    SerializeItems(ar, m_bNeuBerechnen, m_pTraegerKoerper, nLeer, m_pTraegerFlaeche, m_dBasishoehe,
                   m_dPlanTiefe, m_dBogenmass, m_pBogenKoerper, m_pDachflaeche, m_Art);
    // leerA, leerB and leer just take up their places in the stream, while altA and altB go on to
    // the conversion as the source of the side measures.
    Int leerA, leerB;
    Double altA, altB, leer;
    SerializeItems(ar, leerA, leerB, m_Neigung, m_Hoehe, altA, altB);
    SerializeMasseBisTrapez(ar);
    SerializeItems(ar, m_Trapezwinkel, m_FluegelMass[0], m_FluegelMass[1], leer);
    SerializeMasseAbFluegelGruppe(ar);
    WandleAlteFassung(wVersion, altA, altB);
}

// The blocks run from the newest version to the oldest, so a file enters at its own version and
// reads everything below: version 6 starts with m_pPositionRaehm, version 1 reads nothing here. A
// block moved or merged would misread files of the versions between.
void CGaupe::LiesAlteGlieder(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 12)
        SerializeItems(ar, m_Aufbau[0], m_Aufbau[1], m_Aufbau[2]);
    if (wVersion >= 11)
        SerializeItems(ar, m_Holzrahmen, m_WandVorne, m_WandLinks, m_WandRechts, m_WandBacke, m_WandFenster);
    if (wVersion >= 10)
        SerializeItems(ar, m_Merker, m_bFensterErzeugt);
    if (wVersion >= 9)
        SerializeItems(ar, m_SeitenMass[0], m_SeitenMass[1], m_SeitenMass[2]);
    if (wVersion >= 8)
        SerializeItems(ar, m_DdsVersatz[2], m_DdsVersatz[0], m_DdsVersatz[1]);
    if (wVersion >= 7)
        ar >> m_pDachflaeche;
    if (wVersion >= 6)
        LiesEigene(ar, m_pPositionRaehm, this);
    if (wVersion >= 5)
    {
        ar >> m_pPfostenTeilung;
        // The same place in the stream fills m_pFenster for version 13 and m_pAltFenster for
        // versions 5 to 12.
        ar >> (wVersion == 13 ? m_pFenster : m_pAltFenster);
        LiesEigene(ar, m_pPositionBackenriegelLinks, this);
        LiesEigene(ar, m_pPositionBackenriegelRechts, this);
        // Two counted lists follow each other. Their positions get this dormer as owner, and null
        // entries are passed over.
        for (int nListe = 0; nListe < 2; ++nListe)
            for (DWORD_PTR n = LiesAnzahl(ar); n > 0; --n)
                if (CBasePosition* pPosition = ReadObjectOf<CBasePosition>(ar))
                    pPosition->SetBesitzer(this);
        LiesEigene(ar, m_pPositionPfette, this);
        LiesEigene(ar, m_pPositionSchwelle, this);
        ar >> m_pKennungVorne >> m_pKennungLinks >> m_pKennungRechts;
    }
    if (wVersion >= 4)
        ar >> m_pUmrissKoerper;
    if (wVersion >= 3)
        ar >> m_nLetzteGaupenArt;
    if (wVersion >= 2)
    {
        m_Anschlusspunkt.Serialize(ar);
        ar >> m_nAnschlussSegment;
    }
}

void CGaupe::WandleAlteFassung(WORD wVersion, const Double& altA, const Double& altB)
{
    // The stud division of an old file is not taken over; it was read just to move the archive
    // past it.
    m_pPfostenTeilung = nullptr;
    // Before version 10 the flag was not stored, so a window link that was read stands for it.
    if (wVersion < 10 && (m_pFenster || m_pAltFenster))
        m_bFensterErzeugt = TRUE;
    if (wVersion < 9)
    {
        // In the shed family altA becomes the first side measure and the other two stay as they
        // are. Otherwise, with altA 30 and altB 50, the measures become 50, 30 and 30.
        const bool bSchlepp = IsSchleppFamilie(m_Art.m_Value);
        m_SeitenMass[0] = bSchlepp ? altA : altB;
        if (!bSchlepp)
            m_SeitenMass[1] = m_SeitenMass[2] = altA;
    }
    if (wVersion < 5)
    {
        // Files before version 5 hold no such objects. The house sides are 1 for the front, 4 for
        // the left and 2 for the right, so the numbers do not follow the order of the members.
        m_pKennungVorne = new CFachwerkKennung(GetHausseite(1));
        m_pKennungLinks = new CFachwerkKennung(GetHausseite(4));
        m_pKennungRechts = new CFachwerkKennung(GetHausseite(2));
    }
    // The list holds addresses, so the new body lands in the member and not in a copy. It fills
    // links that the version did not store as well as those stored as null.
    for (CRefPointer<CTraegerMultiPlane>* pKoerper : {&m_pUmrissKoerper, &m_pBogenKoerper, &m_pBogenKoerper2})
        if (!*pKoerper)
            *pKoerper = new CTraegerMultiPlane;
}
