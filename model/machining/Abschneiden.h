// The cut-offs. CAbschneiden shortens a member at a plane (mode 0: the user draws the cut as an edge,
// or another part of the system computes it) or cuts a member where the bodies of other members lie
// (mode 1, at members: entry 1 is the hard member, the others cut each other). CAbschneiden_an_Kreis
// (mode 88) cuts out the cylinder that a drawn circle makes along the plane's normal.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/cad/CadKreis.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

class CAffineAbbildung;
class CMultiPlane;

class CAbschneiden : public CBaseBearbeitung
{
    DECLARE_SERIAL(CAbschneiden)
public:
    static constexpr int kModusEbene = 0;
    static constexpr int kModusHoelzer = 1;
    static constexpr int kModusKreis = 88;
    // The face kind of the cut faces of a cut at members.
    static constexpr int kSchnittFlaeche = 8;

    // For reading: empty planes, the values 0.
    CAbschneiden();
    // The cut of the member's head (5 the start, 6 the end) at the plane.
    CAbschneiden(CBearbeitetesHolz& holz, const CEbene& ebene, int nKopfArt, int nUserBearbeitung);
    // The cut of the soft member at the hard member; the head is found on the first application
    // when nKopfArt is 0. Further cutting members may be added.
    CAbschneiden(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nKopfArt,
                 int nUserBearbeitung);

    // The plane (1, 0, 0), −100: far outside any building.
    static CEbene Standardebene();

    int GetModus() const { return m_nModus; }
    const CEbene& GetSchnittebene() const { return m_Schnittebene; }
    const CEbene& GetSchnittebene2() const { return m_Schnittebene2; }
    int GetReserve() const { return m_nReserve; }
    const Int& GetKopfArt() const { return m_KopfArt; }
    const Double& GetZusatzmass() const { return m_Zusatzmass; }

    // Mode 0: the member's part beyond the plane goes (FALSE without a body). Mode 1: a soft member
    // loses what the other members' bodies hold; the hard member is not cut. Other modes change
    // nothing.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // "Cut at timber" at members (FALSE for the soft member in entry 2), "Cut at edge" at a plane.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return TRUE; }
    // Both planes follow the map; a circle and its cylinder stay where they are. (The machining
    // framework's virtual for a member that is moved.)
    void Transformiere(const CAffineAbbildung* pAbbildung);
    // A cut-off has no dialog.
    void DoDialog(BOOL, UINT, void*) override {}
    int EndData(UINT, void*) override { return 0; }

    // The machining's part, version 2 (1 read): the reserve, the second plane, the plane, the head
    // kind, the extra measure and the mode; version 1 without the reserve and the second plane. A
    // plane that is no valid plane becomes the default plane after a load or store.
    void Serialize(CArchive& ar) override;

protected:
    CEbene m_Schnittebene;
    CEbene m_Schnittebene2;
    int m_nReserve = 0;
    int m_nModus = kModusEbene;
    Int m_KopfArt{0};
    Double m_Zusatzmass{0.0};

private:
    BOOL SchneideAnEbene(CBearbeitetesHolz& holz);
    BOOL SchneideAnHoelzern(CBearbeitetesHolz& holz);
};
DECLARE_RUNTIME_CLASS_OF(CAbschneiden)

class CAbschneiden_an_Kreis : public CAbschneiden
{
    DECLARE_SERIAL(CAbschneiden_an_Kreis)
public:
    // The face kind of the cylinder's faces.
    static constexpr int kKreisFlaeche = 32;

    CAbschneiden_an_Kreis() = default;
    // The cylinder of the circle along the plane's normal, which passes through its centre.
    CAbschneiden_an_Kreis(CBearbeitetesHolz& holz, CGOCadCircle* pKreis, const CEbene& ebene,
                          int nUserBearbeitung);

    CGOCadCircle* GetKreis() const { return m_pKreis; }
    CBohrMultiPlane* GetZylinder() const { return m_pZylinder; }

    // Cuts the cylinder out of the member; it is built on the first application and kept. A
    // missing circle raises the null-pointer failure.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // The cut-off's part, version 1, the cylinder and the circle as object references.
    void Serialize(CArchive& ar) override;

private:
    // The drill body along the plane's normal through the circle's centre, of the circle's
    // diameter, reaching 0.1 beyond the member's body on both sides.
    void ErzeugeKreisKoerper(const CBearbeitetesHolz& holz);

    CRefPointer<CBohrMultiPlane> m_pZylinder;
    CRefPointer<CGOCadCircle> m_pKreis;
};
DECLARE_RUNTIME_CLASS_OF(CAbschneiden_an_Kreis)

// The member's body less the tool bodies: each face of the result that comes from one of the
// member's faces keeps that face's kind, every other face gets the given kind; the pieces joined
// become the member's body. Whether the member took a result; a member without a body or an
// operation without a result leaves the body as it was.
BOOL SchneideMitKoerpern(CBearbeitetesHolz& holz, const CRefObjectArray<CMultiPlane>& werkzeuge,
                         int nFlaechenArt);
// The same with one tool body, for the grooves and rebates; a missing member raises the
// null-pointer failure.
BOOL SchneideMitKoerper(CBearbeitetesHolz* pHolz, CMultiPlane* pKoerper, int nFlaechenArt);
