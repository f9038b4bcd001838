// CKopfMuster: the head pattern a carrier edge hands to the members that end at it: the angle of the
// cut that the carrier planes give it (stored with the edge), and the ordered cut elements that the
// member cut builds its head planes from. The roof members subsystem fills the elements in; until
// then a pattern made from its angle holds one square element, and the elements are not stored.
#pragma once

#include "core/RefObject.h"
#include "geometry/Punkt.h"

#include <vector>

// One cut element of a head pattern: its cut code (0 plumb, 1 horizontal, 2 square to the carrier
// plane, 3 a free angle, 4 and 5 parallel to the neighbouring carrier plane), the tilt of its plane
// about the edge away from square, towards the carrier plane's normal (radians), the depth by which
// the next element's plane is set back, the elevation of a free-angle cut, and its state: 1 marks
// the elements of a head the roof areas derived from a neighbouring plane, 2 those of a head
// derived from a cutting plane.
struct CAbschnittMuster
{
    static constexpr int kLotrecht = 0;
    static constexpr int kRechtwinklig = 2;
    static constexpr int kFreierWinkel = 3;
    static constexpr int kParallelZumNachbarn = 4;
    static constexpr int kParallelZumNachbarn2 = 5;

    static constexpr int kZustandNachbar = 1;
    static constexpr int kZustandAusEbene = 2;

    int m_nCode = kRechtwinklig;
    double m_dNeigung = 0.0;
    double m_dTiefe = 0.0;
    double m_dWinkel = 0.0;
    int m_nMarke = 0;
};

class CKopfMuster : public CRefObject
{
    DECLARE_SERIAL(CKopfMuster)
public:
    CKopfMuster() = default;
    // A pattern of one square element with the carrier planes' angle, the next element set back by
    // the depth.
    explicit CKopfMuster(double dWinkel, double dTiefe = 0.0) : m_dWinkel(dWinkel), m_elemente(1)
    {
        m_elemente.front().m_dTiefe = dTiefe;
    }
    // A pattern of the given elements, in order.
    explicit CKopfMuster(std::vector<CAbschnittMuster> elemente) : m_elemente(std::move(elemente)) {}
    // A pattern of one element of the cut code (a free angle without its angle is plumb), the next
    // element set back by the depth.
    CKopfMuster(int nCode, double dTiefe);
    // The other's angle and elements.
    CKopfMuster(const CKopfMuster& andere) = default;
    CKopfMuster& operator=(const CKopfMuster&) = delete;
    // The angle in radians of the cut at the edge.
    double GetWinkel() const { return m_dWinkel; }
    void SetWinkel(double dWinkel) { m_dWinkel = dWinkel; }
    // The angle, and the depth by which the first element sets the next one back; the elements'
    // cuts stay as they are.
    void SetWinkelUndTiefe(double dWinkel, double dTiefe)
    {
        m_dWinkel = dWinkel;
        ErstesElement().m_dTiefe = dTiefe;
    }

    int GetElementAnzahl() const { return static_cast<int>(m_elemente.size()); }
    // Element n, 0-based.
    const CAbschnittMuster& GetElement(int n) const { return m_elemente.at(static_cast<std::size_t>(n)); }
    // The code of the first element, -1 without elements; setting it makes the first element when
    // there is none.
    int GetCode() const { return m_elemente.empty() ? -1 : m_elemente.front().m_nCode; }
    void SetCode(int nCode) { ErstesElement().m_nCode = nCode; }
    // The elements replaced by one of the cut code, as it stands.
    void SetzeEinzigesElement(int nCode) { m_elemente.assign(1, CAbschnittMuster{nCode}); }
    // The other's angle and copies of its elements in place of this pattern's.
    void Uebernehme(const CKopfMuster& andere)
    {
        m_dWinkel = andere.m_dWinkel;
        m_elemente = andere.m_elemente;
    }
    // The elevation of the first element's free-angle cut.
    void SetErsterWinkel(double dWinkel) { ErstesElement().m_dWinkel = dWinkel; }
    // Every element takes the state.
    void SetzeZustand(int nZustand);
    // The unit normal of element n's cut plane at an edge running along d on a carrier plane with
    // the unit normal N: square to the carrier plane facing out of an outline that runs
    // counter-clockwise seen from N, tilted by the element's angle towards N.
    CPunkt GetEbenenNormale(int n, const CPunkt& d, const CPunkt& N) const;

    // Whether two head patterns cut alike: both none, or the same angle and the same elements in
    // order, angles and depths within the tolerance.
    static BOOL SindGleich(const CKopfMuster* a, const CKopfMuster* b);

    // Version word 1, then the angle.
    void Serialize(CArchive& ar) override;

private:
    CAbschnittMuster& ErstesElement();

    double m_dWinkel = 0.0;
    std::vector<CAbschnittMuster> m_elemente;
};
DECLARE_RUNTIME_CLASS_OF(CKopfMuster)
