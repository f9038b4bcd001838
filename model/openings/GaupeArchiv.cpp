// The stored form of a dormer: version 18 written, 14 to 18 read as shorter tails of it (each
// version begins at a later step of the newest), 1 to 13 by the converter (GaupeAltArchiv.cpp).
#include "model/openings/Gaupe.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/crosssections/Querschnitt.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FachwerkKennung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/DachflaechenDialogTyp.h"

namespace
{
// A new field needs a higher number here and its own block at the top of SerializeFassung, guarded
// by that number; the blocks below must stay as they are.
constexpr WORD kGaupeVersion = 18;
} // namespace

// The base class comes first in the stream, before the dormer's own version word. That word then
// decides the path: loading an old version goes to the converter, while storing and the newer
// versions share SerializeFassung.
void CGaupe::Serialize(CArchive& ar)
{
    CHausGrund::Serialize(ar);
    const CSerialTrace trace(this, "CGaupe", ar);
    const WORD wVersion = SerializeVersion(ar, kGaupeVersion, 1);
    trace.Version(wVersion);
    if (ar.IsLoading() && wVersion < kErsteSchrittVersion)
        LiesAlteFassung(ar, wVersion);
    else
        SerializeFassung(ar, wVersion);
}

// One sequence serves both reading and writing, so the two cannot drift apart. A version 16 file
// skips the first two blocks and starts at m_FestSparren[1]; a version 14 file starts at
// m_OrtgangriegelLinks.
void CGaupe::SerializeFassung(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 18)
        SerializeItems(ar, m_WandAbstandVorne, m_WandAbstandLinks, m_WandAbstandRechts);
    if (wVersion >= 17)
        SerializeItems(ar, m_WalmFussHoeheBerechnen);
    if (wVersion >= 16)
        SerializeItems(ar, m_FestSparren[1], m_FestSparren[2]);
    // The switch with index 4 came with version 15 and so stands ahead of 0 to 3, which follow
    // further down: the place in the file follows the version, not the index.
    if (wVersion >= 15)
        SerializeItems(ar, m_HolzSchalter[4]);
    m_OrtgangriegelLinks.Serialize(ar);
    m_OrtgangriegelRechts.Serialize(ar);
    m_Anschlusspunkt.Serialize(ar);
    SerializeItems(ar, m_pQuerschnittPfosten, m_pQuerschnittSchwelle, m_pQuerschnittPfette,
                   m_pQuerschnittBruestung, m_pQuerschnittRaehm, m_pQuerschnittOrtgangriegel);
    SerializeItems(ar, m_HolzSchalter[0], m_HolzSchalter[1], m_HolzSchalter[2], m_HolzSchalter[3]);
    SerializeItems(ar, m_Aufbau[0], m_Aufbau[1], m_Aufbau[2]);
    SerializeItems(ar, m_Holzrahmen, m_WandVorne, m_WandLinks, m_WandRechts, m_WandBacke, m_WandFenster,
                   m_Merker, m_bFensterErzeugt);
    SerializeItems(ar, m_SeitenMass[0], m_SeitenMass[1], m_SeitenMass[2], m_DdsVersatz[2], m_DdsVersatz[0],
                   m_DdsVersatz[1]);
    // m_pDachflaeche is in the stream twice, here and again after the carrier fields. On loading
    // the second one stays; both must be kept or the later fields shift.
    SerializeItems(ar, m_pDachflaeche, m_pPositionRaehm);
    SerializePfostenTeilung(ar);
    SerializeItems(ar, m_pFenster, m_pPositionBackenriegelLinks, m_pPositionBackenriegelRechts,
                   m_pPositionPfette, m_pPositionSchwelle);
    SerializeItems(ar, m_pKennungVorne, m_pKennungLinks, m_pKennungRechts, m_pUmrissKoerper);
    SerializeItems(ar, m_nLetzteGaupenArt, m_nAnschlussSegment, m_bNeuBerechnen);
    // The carrier body of the dormer's roof and wall planes.
    SerializeItems(ar, m_pTraegerKoerper, m_pTraegerFlaeche, m_dBasishoehe, m_dPlanTiefe, m_dBogenmass,
                   m_pBogenKoerper);
    SerializeItems(ar, m_pDachflaeche);
    SerializeItems(ar, m_Art, m_Neigung, m_Hoehe);
    SerializeMasseBisTrapez(ar);
    SerializeItems(ar, m_Trapezwinkel, m_FluegelMass[0], m_FluegelMass[1]);
    SerializeMasseAbFluegelGruppe(ar);
}

// From the longitudinal position to the wing measure 40224, as every version holds them.
void CGaupe::SerializeMasseBisTrapez(CArchive& ar)
{
    SerializeItems(ar, m_Abstand, m_Breite, m_Breite2, m_Hoehenversatz, m_EbenenMass[1], m_Dachstaerke,
                   m_FrontVersatz, m_Versatz, m_FirstAbstand, m_FirstVersatz, m_FirstHoehe, m_FrontHoehe,
                   m_EbenenMass[0], m_TrapezLaenge);
}

// From the wing group 40227 to the fixed-rafter switch 40261, as every version holds them.
void CGaupe::SerializeMasseAbFluegelGruppe(CArchive& ar)
{
    // No count is stored with the array, so its length is part of the format; the same holds for
    // m_Holzwerte below.
    for (Double& mass : m_FluegelGruppe)
        SerializeItems(ar, mass);
    SerializeItems(ar, m_Seitenwinkel, m_FluegelSchalter, m_WalmFussHoehe, m_Walmwinkel, m_WalmLaenge,
                   m_DreieckAbstand, m_DreieckVersatz, m_Stich);
    for (Double& wert : m_Holzwerte)
        SerializeItems(ar, wert);
    // Just the first fixed-rafter switch is stored here; the other two joined in version 16 and
    // stand near the start of the newest form.
    SerializeItems(ar, m_FestSparren[0], m_SeitenAbstand, m_Flankenhoelzer);
}

// Kept apart from the plain field lists because loading has to check the type: the link can hold
// other kinds of division, which an archive could therefore deliver.
void CGaupe::SerializePfostenTeilung(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_pPfostenTeilung;
        return;
    }
    ar >> m_pPfostenTeilung;
    // A dormer is divided by a stud division only.
    if (m_pPfostenTeilung && !m_pPfostenTeilung->AlsPfostenTeilung())
    {
        // The link is cleared before the throw, so the dormer does not keep the refused division
        // while the exception ends the load. A null division is accepted.
        m_pPfostenTeilung = nullptr;
        AfxThrowArchiveException(CArchiveException::badClass);
    }
}
