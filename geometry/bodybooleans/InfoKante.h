// CInfoKante: a model edge that remembers the faces of the input bodies it lies in, the first being
// the face it was cut from, and the position of its body in its operand set. The body booleans cut
// every face into such edges so that each piece of a result still knows where it came from.
#pragma once

#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"

class CInfoKante : public CObjKante
{
    DECLARE_SERIAL(CInfoKante)
public:
    CInfoKante() = default;
    // A segment between two shared points, cut from the face.
    CInfoKante(const CPunktRef& a, const CPunktRef& b, CFlaeche* pFlaeche);
    // An edge of the given kind with no faces yet.
    CInfoKante(const CPunktRef& a, const CPunktRef& b, int nArt);
    CInfoKante(const CInfoKante&) = delete;
    CInfoKante& operator=(const CInfoKante&) = delete;

    const CRefObjectArray<CFlaeche>& GetFlaechen() const { return m_flaechen; }
    // The face the edge was cut from; null when it has none.
    CFlaeche* GetUrsprung() const { return m_flaechen.GetSize() ? m_flaechen.GetAt(0) : nullptr; }
    // Appends the face unless the list holds it already.
    void AddFlaeche(CFlaeche* pFlaeche);
    void AddFlaechen(const CRefObjectArray<CFlaeche>& flaechen);
    int GetKoerperIndex() const { return m_nKoerperIndex; }
    void SetKoerperIndex(int n) { m_nKoerperIndex = n; }

    // Merging takes over the faces of the first edge merged, when that one knows faces.
    void UebernimmAttribute(CRefObjectArray<CObjKante>& kanten) override;
    // An edge that replaces this one gets a copy of its face list.
    void GibAttributeWeiter(CObjKante* pAndere) override;
    // Every piece of a split edge lies in the faces the edge lay in.
    BOOL Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
               CRefPointer<CObjKante>& rest) override;
    CObjKante* CreateKopie() const override;

private:
    CRefObjectArray<CFlaeche> m_flaechen{0};
    int m_nKoerperIndex = 0;
};
DECLARE_RUNTIME_CLASS_OF(CInfoKante)
