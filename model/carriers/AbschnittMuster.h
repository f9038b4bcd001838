// CAbschnittMuster: one planar cut of a member end, given by a kind, an angle and an offset, which
// becomes the normal of a cut plane for a concrete carrier edge, carrier plane and position. Head
// patterns (KopfMuster.h) hold them in order. Declared here, where the carrier edges hold head
// patterns; the code lives with the roof members (model/roofmembers/AbschnittMuster.cpp), which
// know the member kinds and dormers a cut asks about.
#pragma once

#include "geometry/Punkt.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/target/DialogTarget.h"

class CBasePosition;
class CTraegerFlaeche;
class CTraegerKante;

class CAbschnittMuster : public CDialogTarget
{
    DECLARE_SERIAL(CAbschnittMuster)
public:
    // The cut kinds.
    static constexpr int kLotrecht = 0;
    static constexpr int kWaagerecht = 1;
    static constexpr int kRechtwinklig = 2;
    static constexpr int kFreierWinkel = 3;
    static constexpr int kParallelZumNachbarn = 4;
    static constexpr int kParallelZumNachbarn2 = 5;
    // The active flag: 1 on every new cut, the one that turns the cut with the roof plane; the
    // heads the building computation derives from a cutting plane carry 2.
    static constexpr int kAktiv = 1;
    static constexpr int kAktivAusEbene = 2;
    // What the cut adds to its base's class number for the dialog framework.
    static constexpr int kKlassenNummer = 0;

    // A plumb cut without offset, as the archive makes one to read into.
    CAbschnittMuster() : CAbschnittMuster(kLotrecht, 0.0) {}
    // A cut of the kind (a free angle without its angle is plumb), set back by the offset; active.
    CAbschnittMuster(int nArt, double dVersatz);
    // A free-angle cut of the elevation (radians), set back by the offset; active.
    CAbschnittMuster(double dWinkel, double dVersatz);
    // Kind, angle, offset and the active flag; the azimuth override stays with the other.
    CAbschnittMuster(const CAbschnittMuster& andere);
    CAbschnittMuster& operator=(const CAbschnittMuster&) = delete;

    int GetKlassenNummer() const override { return CDialogTarget::GetKlassenNummer() + kKlassenNummer; }

    // Re-sets the cut as the constructors do; the active flag and the azimuth override stay.
    void SetzeSchnitt(int nArt, double dVersatz);
    void SetzeWinkelSchnitt(double dWinkel, double dVersatz);
    void SetzeVersatz(const double& dVersatz);

    int GetArt() const { return m_Art.m_Value; }
    double GetWinkel() const { return m_Winkel.m_Value; }
    double GetVersatz() const { return m_Versatz.m_Value; }
    BOOL IstRechtwinklig() const { return GetArt() == kRechtwinklig; }
    int GetAktiv() const { return m_nAktiv; }
    void SetAktiv(int nAktiv) { m_nAktiv = nAktiv; }
    // The plan angle of the cut direction (radians), entered: it takes the place of the roof
    // plane's and the position's for as long as it stays in that state.
    const Double& GetAzimut() const { return m_Azimut; }
    void SetAzimut(double dAzimut);

    // The effective kind and elevation of the cut against the carrier plane: a free angle that is
    // plumb, level or square on a roof plane takes that kind; a square cut tilts with the plane, a
    // cut parallel to the neighbour with the neighbour's pitch. The offset is the stored one.
    void Klassifiziere(int& nArt, double& dWinkel, double& dVersatz, const CTraegerFlaeche* pFlaeche) const;
    // The unit normal of the cut plane where a member of the position ends at the edge on the
    // carrier plane; the null vector without a plane, or when it cannot be found.
    virtual CPunkt GetSchnittNormale(const CTraegerKante* pKante, const CTraegerFlaeche* pFlaeche,
                                     const CBasePosition* pPosition) const;
    // Whether the cut is active and the position's pattern is of a kind whose cuts turn with the
    // roof plane (rafters, hip rafters, posts, sills and their kin).
    BOOL IstAbschnittHolz(const CBasePosition* pPosition) const;
    // The same kind and, within the tolerance, the same angle; offsets and the override are not
    // compared.
    BOOL IstGleich(const CAbschnittMuster& andere) const;

    // Its version word first, with no base part: version 4 the override, the active flag (32 bits),
    // kind, angle and offset as values; versions 1 to 3, which only old head patterns hold, are
    // read as LiesAlteFassung reads them.
    void Serialize(CArchive& ar) override;
    // The plain numbers of version 3 (override, active flag, 16-bit kind, angle, offset), 2 (the
    // same without the override) or 1 (without the active flag either), marked set.
    void LiesAlteFassung(CArchive& ar, WORD wVersion);

private:
    // The plan angle the azimuth of a roof plane's cut starts from (see the .cpp).
    static double AzimutBasis(const CTraegerFlaeche& flaeche);

    Double m_Azimut;
    int m_nAktiv = kAktiv;
    Int m_Art;
    Double m_Winkel;
    Double m_Versatz;
};
DECLARE_RUNTIME_CLASS_OF(CAbschnittMuster)
