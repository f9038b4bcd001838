// Carrier planes for the computation's tests: rectangles in a plane frame, a hook that makes a
// number of planar booleans fail in a row, and a status bar that counts its messages.
#pragma once

#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/services/FortschrittsAnzeige.h"

#include <functional>

// The carrier plane through the corners in their order.
inline CRefPointer<CTraegerFlaeche> TraegerVieleck(std::initializer_list<CPunkt> ecken)
{
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    auto punkte = PunkteAus(ecken);
    pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    return pFlaeche;
}

// The carrier plane over [x0, x1] × [y0, y1] of the frame at o with the axes u and v (level by
// default, facing up).
inline CRefPointer<CTraegerFlaeche> TraegerRechteck(double x0, double x1, double y0 = 0.0, double y1 = 1.0,
                                                    const CPunkt& o = CPunkt(0, 0, 0),
                                                    const CPunkt& u = CPunkt(1, 0, 0),
                                                    const CPunkt& v = CPunkt(0, 1, 0))
{
    return TraegerVieleck(
        {o + x0 * u + y0 * v, o + x1 * u + y0 * v, o + x1 * u + y1 * v, o + x0 * u + y1 * v});
}

// While it lives, the first nFehlschlaege planar booleans fail in every attempt; the count of
// booleans begun is kept.
class FlaechenFehlschlaege
{
public:
    explicit FlaechenFehlschlaege(int nFehlschlaege)
    {
        SetFlaechenVersuchsHaken(
            [this, nFehlschlaege](int nVersuch)
            {
                if (nVersuch == 1)
                    ++m_nOperationen;
                if (m_nOperationen <= nFehlschlaege)
                    AfxThrowArchiveException(CArchiveException::genericException);
            });
    }
    ~FlaechenFehlschlaege() { SetFlaechenVersuchsHaken({}); }
    FlaechenFehlschlaege(const FlaechenFehlschlaege&) = delete;
    FlaechenFehlschlaege& operator=(const FlaechenFehlschlaege&) = delete;

    int GetOperationen() const { return m_nOperationen; }

private:
    int m_nOperationen = 0;
};

// Counts the messages of the status bar while it is installed.
struct FMeldungen : CFortschrittsAnzeige
{
    FMeldungen() : m_installiert(this) {}
    void Melde(const CString&) override { ++m_nMeldungen; }
    int m_nMeldungen = 0;
    CScopedInstall<CFortschrittsAnzeige> m_installiert;
};
