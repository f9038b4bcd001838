// CEbenenProfil: the input of the roof intersection for one house side (or a compound of linked
// sides): the stack of roof planes rising from it, each from its start height upward. The profiles
// of one roof form a ring in the order of the ground plan's sides.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "model/roof/EbenenKnoten.h"

class CDachKnoten;

class CEbenenProfil : public CObject
{
    DECLARE_SERIAL(CEbenenProfil)
public:
    enum Art
    {
        // A single vertical plane, a gable wall.
        Giebel = 1,
        // Sloped planes from the eaves line of the side.
        Traufe = 2,
        // The given lowest plane, then the curve's planes from a computed start edge.
        Frei = 3,
        // An insert: planes from a given height above the side.
        Einsatz = 4
    };

    // Corner kinds between a profile and the next one.
    enum EckArt
    {
        Gerade = 2,
        Zurueck = 3,
        Links = 4,
        Rechts = 5
    };

    CEbenenProfil() = default;
    // A gable: the one vertical plane, the direction along it; linked into the ring before pKopf.
    CEbenenProfil(CEbenenProfil* pKopf, CMittlungsEbene* pEbene, double dUeberstand);
    CEbenenProfil(const CEbenenProfil&) = delete;
    CEbenenProfil& operator=(const CEbenenProfil&) = delete;
    // Deletes the planes and leaves the ring.
    ~CEbenenProfil() override;

    int GetArt() const { return static_cast<int>((m_nFlags >> 1) & 7); }
    void SetArt(int nArt) { m_nFlags = (m_nFlags & ~0x0Eu) | ((static_cast<unsigned>(nArt) & 7) << 1); }
    BOOL IstMarkiert() const { return (m_nFlags & 1) != 0; }
    // Sets the mark and answers the previous one.
    BOOL SetzeMarke(BOOL bMarke);
    // Stores how far the profile has been processed; answers the previous height.
    double SetzeHoehe(double dHoehe);
    double GetAktuelleHoehe() const { return m_dAktuelleHoehe; }
    double GetWartenderVersatz() const { return m_dWartenderVersatz; }
    void SetWartenderVersatz(double d) { m_dWartenderVersatz = d; }

    const CPunkt& GetRichtung() const { return *m_pRichtung; }
    void SetRichtung(const CPunkt& richtung);
    CEbenenKnoten* GetAeltestes() const { return m_pAeltestes; }
    CDachKnoten* GetStartKnoten() const { return m_pStartKnoten; }
    double GetKnotenHoehe() const { return m_dKnotenHoehe; }
    // The node at which the profile's part of the roof starts; it carries the start bit.
    void SetStartKnoten(CDachKnoten* pKnoten);
    CEbenenKnoten* GetNeuestes() const { return m_pNeuestes; }

    // Next and previous profile of the ring; with bUeberspringe inserts are passed over.
    CEbenenProfil* GetNaechstes(BOOL bUeberspringe) const;
    CEbenenProfil* GetVorheriges(BOOL bUeberspringe) const;
    // Inserts the profile before pKopf (null: a ring of its own), after determining the plane
    // states with the overhang.
    void Verlinke(CEbenenProfil* pKopf, double dUeberstand);

    // The node holding the plane, oldest first; null when none does.
    CEbenenKnoten* FindeKnoten(const CMittlungsEbene* pEbene) const;
    // The lowest plane's offset unless marked or an insert.
    double GetVersatz() const;
    int ErneuereZustaende();
    // Bit 1: this profile's direction from its lowest plane, bit 2 the other's likewise.
    int GetEckArt(const CEbenenProfil* pAnderes, int nSchalter) const;
    // Horizontal offset vector of the lowest plane's eaves.
    CPunkt& GetTraufVersatz(CPunkt& versatz) const;
    BOOL IstAufpunktTraufe() const;
    // Moves all planes by p, undoing the previous displacement; 1 when every plane moved.
    int Verschiebe(const CPunkt* p);
    void EntferneEbenen();

    // Version 1: flags, the three heights, solver, start node, direction, displacement, the
    // stack's ends and the ring neighbours.
    void Serialize(CArchive& ar) override;

private:
    // The direction of the profile or, with bAusEbene, of its lowest plane's level lines.
    CPunkt PlanRichtung(BOOL bAusEbene) const;

    unsigned m_nFlags = 0;
    CEbenenProfil* m_pVorheriges = nullptr;
    CEbenenProfil* m_pNaechstes = nullptr;
    CRefPointer<CObjPunkt> m_pRichtung;
    CRefPointer<CObjPunkt> m_pVerschiebung;
    CDachKnoten* m_pStartKnoten = nullptr;
    double m_dWartenderVersatz = kHoeheUnten;
    double m_dAktuelleHoehe = kHoeheUnten;
    double m_dKnotenHoehe = kHoeheUnten;
    CEbenenKnoten* m_pAeltestes = nullptr;
    CEbenenKnoten* m_pNeuestes = nullptr;

    friend class CEbenenKnoten;
};
DECLARE_RUNTIME_CLASS_OF(CEbenenProfil)
