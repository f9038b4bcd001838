// The kinds of opening shape the user chooses for a window or door half: the rectangle, the right
// triangle, the quadrilateral with a sloped top and the pentagon, a quadrilateral with one upper
// corner cut by a slope. Each builds its segments from a fixed list, running from the origin along
// the bottom to the right, up the right side and back over the top (and the left side where there
// is one), so that the outline is closed; it names its numbers with texts of the running language,
// which are not stored (the numbers keep the names they were stored with).
//
// Here a kind is built with its default numbers and the computed flags of its first input mode;
// changing one number and deriving the others, and the input modes, come with the window macros'
// shape pages.
#pragma once

#include "model/openings/Form.h"

#include <array>

// A kind's numbers by their place in its table of names.
template <std::size_t N> class CFormArt : public CForm
{
public:
    const CString& GetName(std::size_t i) const { return m_Namen.at(i); }

protected:
    // After the shape's part the kind's own version word (1).
    void SerializeArt(CArchive& ar);
    // Whether the other shape is of the same kind and its numbers of the given places differ from
    // this one's by less than the tolerance.
    bool GleicheWerte(const CForm* pAndere, std::initializer_list<std::size_t> stellen) const;

    std::array<CString, N> m_Namen;
};

class CRechteck : public CFormArt<4>
{
    DECLARE_SERIAL(CRechteck)
public:
    enum Wert : std::size_t
    {
        kBreite,
        kHoehe,
        // The top and the left side carry copies of width and height, never shown.
        kBreite1,
        kHoehe1
    };
    // bAufbauen: a new rectangle of 1 x 1; else an empty one for the archive to read into.
    explicit CRechteck(bool bAufbauen = false);

    void Serialize(CArchive& ar) override;
    CRefPointer<CForm> Clone() const override { return CRefPointer<CForm>(new CRechteck(*this)); }
    // Rectangles are never taken for equal: their size lies with the macro.
    bool IstGleich(const CForm* pAndere) const override
    {
        (void)pAndere;
        return false;
    }
    // Width and height, with their copies.
    void SetMasse(const Double& breite, const Double& hoehe);
};
DECLARE_RUNTIME_CLASS_OF(CRechteck)

class CDreieck : public CFormArt<4>
{
    DECLARE_SERIAL(CDreieck)
public:
    enum Wert : std::size_t
    {
        kBreite,
        kHoehe,
        kLaenge,
        kWinkel
    };
    // bAufbauen: a new triangle of width and height 1, its hypotenuse at 45 degrees.
    explicit CDreieck(bool bAufbauen = false);

    void Serialize(CArchive& ar) override;
    CRefPointer<CForm> Clone() const override { return CRefPointer<CForm>(new CDreieck(*this)); }
    bool IstGleich(const CForm* pAndere) const override;
};
DECLARE_RUNTIME_CLASS_OF(CDreieck)

class CViereck : public CFormArt<5>
{
    DECLARE_SERIAL(CViereck)
public:
    enum Wert : std::size_t
    {
        kBreite,
        kKleineHoehe,
        kGrosseHoehe,
        kLaengeOben,
        kWinkelOben
    };
    // bAufbauen: a new quadrilateral 2 wide, its lower side 1 high, its top rising at 45 degrees.
    explicit CViereck(bool bAufbauen = false);

    void Serialize(CArchive& ar) override;
    CRefPointer<CForm> Clone() const override { return CRefPointer<CForm>(new CViereck(*this)); }
    bool IstGleich(const CForm* pAndere) const override;
};
DECLARE_RUNTIME_CLASS_OF(CViereck)

class CFuenfeck : public CFormArt<6>
{
    DECLARE_SERIAL(CFuenfeck)
public:
    enum Wert : std::size_t
    {
        kBreiteUnten,
        kBreiteOben,
        kKleineHoehe,
        kGrosseHoehe,
        kLaenge,
        kWinkel
    };
    // bAufbauen: a new pentagon 3 wide below and 2 above, 1 and 2 high, its slope at 45 degrees.
    explicit CFuenfeck(bool bAufbauen = false);

    void Serialize(CArchive& ar) override;
    CRefPointer<CForm> Clone() const override { return CRefPointer<CForm>(new CFuenfeck(*this)); }
    bool IstGleich(const CForm* pAndere) const override;
};
DECLARE_RUNTIME_CLASS_OF(CFuenfeck)
