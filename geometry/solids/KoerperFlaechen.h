// The faces of member bodies: the member face with its face kind, which side of the member it is,
// and the body instances the faces give. The roof face lives with the roof solver.
#pragma once

#include "geometry/solids/KoerperKanten.h"
#include "geometry/solids/TMultiPlane.h"

// A face of a member body. Kinds 1 to 6 say which side of the member it is (see the constants);
// machinings put further codes up to kMaxArt on the faces they make, and the body gives them no
// meaning of its own.
class CHolzFlaeche : public CTFlaeche<CHolzKante>
{
    DECLARE_SERIAL(CHolzFlaeche)
public:
    static constexpr int kUnbestimmt = 0;
    static constexpr int kOben = 1;           // outward normal along +Z of the member frame
    static constexpr int kMinusY = 2;         // along −Y
    static constexpr int kUnten = 3;          // along −Z
    static constexpr int kPlusY = 4;          // along +Y
    static constexpr int kAnfangsKopf = 5;    // against the length axis X
    static constexpr int kEndKopf = 6;        // along X
    static constexpr int kSchalungsSitz = 12; // the seat of an eaves boarding cut into the member
    static constexpr int kMaxArt = 32;

    explicit CHolzFlaeche(CGeoSet* pSet = nullptr) : CTFlaeche<CHolzKante>(pSet) {}
    explicit CHolzFlaeche(CForReading tag) : CTFlaeche<CHolzKante>(tag) {}

    int GetFlaechenArt() const { return m_nArt; }
    void SetFlaechenArt(int nArt) { m_nArt = nArt; }

    // The side kind of a face with the unit normal n in the member frame X, Y, Z. The bound 0.01 is
    // fixed, not the kernel tolerance; a product of exactly 0.01 counts as not small.
    static int ArtZurNormalen(const CPunkt& n, const CPunkt& x, const CPunkt& y, const CPunkt& z);

    // A new member face of this face's kind, on the given set or this face's own.
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;
    // The area copy; a member face as source gives its kind too.
    int Kopiere(const CFlaeche& quelle) override;
    // Merges the collinear edges that follow each other in every curve; TRUE whatever it merged.
    BOOL Vereinfache() override;
    // The area, then version 2 and the kind (32-bit); versions 1 and 2 read, 1 without kind. A kind
    // outside 0..kMaxArt is refused as a bad schema.
    void Serialize(CArchive& ar) override;

private:
    int m_nArt = kUnbestimmt;
};
DECLARE_RUNTIME_CLASS_OF(CHolzFlaeche)

template <> struct CTMultiPlaneArt<CHolzFlaeche>
{
    static constexpr const char* pszName = "CTMultiPlane_CHolzFlaeche";
    using Kante = CHolzKante;
};

template <> struct CTMultiPlaneArt<CTFlaeche<CDachflaechenKantenTyp>>
{
    static constexpr const char* pszName = "CTMultiPlane_HausgrundFlaeche";
    using Kante = CDachflaechenKantenTyp;
};
