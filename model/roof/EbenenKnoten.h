// CEbenenKnoten: one plane of a plane profile with the height from which it applies. The nodes of
// a profile form a stack, oldest (lowest plane) to newest (highest plane); a plane applies from
// its start height up to the start height of the node above it, the top plane without end.
#pragma once

#include "core/RefPointer.h"
#include "model/roof/MittlungsEbene.h"

#include <initializer_list>

class CEbenenProfil;

// Heights of the roof intersection for below and above everything.
inline constexpr double kHoeheUnten = -100.0;
inline constexpr double kHoeheOben = 100.0;

class CEbenenKnoten : public CRefObject
{
    DECLARE_SERIAL(CEbenenKnoten)
public:
    CEbenenKnoten() = default;
    // Pushes a node with the plane onto the profile's stack as its newest node.
    CEbenenKnoten(CEbenenProfil* pProfil, CMittlungsEbene* pEbene, double dStartHoehe);
    CEbenenKnoten(CEbenenProfil* pProfil, const CPunkt& normale, double d, CKennungsObject* pBesitzer,
                  double dStartHoehe);
    CEbenenKnoten(const CEbenenKnoten&) = delete;
    CEbenenKnoten& operator=(const CEbenenKnoten&) = delete;
    // Unlinks the node from its profile's stack.
    ~CEbenenKnoten() override;

    CEbenenProfil* GetProfil() const;
    // The node above (the next higher plane) and below.
    CEbenenKnoten* GetVorheriges() const { return m_pVorheriges; }
    CEbenenKnoten* GetNaechstes() const { return m_pNaechstes; }
    CMittlungsEbene* GetEbene() const { return m_pEbene; }
    // Throws the null-reference error without a plane.
    const CPunkt& GetNormale() const;
    double GetVersatz() const;
    int GetZustand() const;
    BOOL IstSenkrecht() const;
    double GetStartHoehe() const { return m_dStartHoehe; }
    // The start height of the node above; kHoeheOben for the top plane.
    double GetObereHoehe() const;

    // Determines the states of the whole stack from the oldest plane up, the oldest with the value.
    int BestimmeZustaende(double dWert);
    // The same with the oldest plane's own offset, so that a vertical first plane keeps it.
    int ErneuereZustaende();
    // Moves the plane and the start height; the plane below is determined again.
    int Verschiebe(const CPunkt& t);
    // Snaps the start height to a neighbouring profile's second plane when they differ by less
    // than a millimetre; the plane below follows.
    void GleicheHoeheAn();

    // Version 3: profile, start height, plane, the nodes above and below; 1 and 2 readable.
    void Serialize(CArchive& ar) override;

private:
    void Stapele();
    CEbenenKnoten* GetAeltestes();

    // Forgets a profile that goes first, as a damaged record's may.
    CPtr<CEbenenProfil> m_pProfil;
    // The stack forgets a neighbour that goes first, as those of a damaged record may.
    CPtr<CEbenenKnoten> m_pVorheriges;
    CPtr<CEbenenKnoten> m_pNaechstes;
    CRefPointer<CMittlungsEbene> m_pEbene;
    double m_dStartHoehe = kHoeheUnten;

    friend class CEbenenProfil;
};
DECLARE_RUNTIME_CLASS_OF(CEbenenKnoten)

// The point where the planes of the nodes meet, for a point found on lines between them: where
// they are three planes meeting within ten times the tolerance of it, their common point, else the
// point itself. Lines rebuilt from their angles miss the common point by up to the tolerance, and a
// face through a point off its plane leans out of it; planes that meet far from the point found
// meet at a glancing angle. Without every node's plane, the point itself.
CPunkt GemeinsamerPunkt(const CPunkt& punkt, std::initializer_list<const CEbenenKnoten*> knoten);
