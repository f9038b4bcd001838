// The project's floors, gathered from its storeys.
#include "model/groundplan/Bauvorhaben.h"

#include "core/iter/FeldSchleifen.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Geschoss.h"

// Appends to boeden and returns its whole size, so floors already in the array count too. bAlle
// decides only whether the roof storeys among m_Geschosse take part; the storeys of
// m_HoehenschnittGeschosse are asked in either case.
int CBauvorhaben::GetBoeden(CRefObjectArray<CBoden>& boeden, BOOL bAlle, BOOL bArt0, BOOL bArt1,
                            BOOL bArt2) const
{
    VomErsten(m_Geschosse,
              [&](CGeschoss& geschoss)
              {
                  if (bAlle || !geschoss.IsDachgrund())
                      geschoss.GetBoeden(boeden, bArt0, bArt1, bArt2);
              });
    VomErsten(m_HoehenschnittGeschosse,
              [&](CGeschoss& geschoss) { geschoss.GetBoeden(boeden, bArt0, bArt1, bArt2); });
    return static_cast<int>(boeden.GetSize());
}

int SammleAlleBoeden(CRefObjectArray<CBoden>& boeden)
{
    // Without a project the result is 0 and the array stays untouched.
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    return pProjekt ? pProjekt->GetBoeden(boeden, TRUE, TRUE, TRUE, TRUE) : 0;
}

BOOL CBauvorhaben::HatBoeden() const
{
    // A fresh array, so the count holds this project's floors alone.
    CRefObjectArray<CBoden> boeden;
    return GetBoeden(boeden, TRUE, TRUE, TRUE, TRUE) > 0;
}
