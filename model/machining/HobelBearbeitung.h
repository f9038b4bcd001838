// The planing machining as far as the member's list records read it: the thickness it planes off.
// CHobel_AutoBearbeitung: the planing the system adds, which a member applies after all its other
// machinings. CHobeln: what a list asks for the planing of a member part that no planing machining
// gives. The machining subsystem fills them in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CHolz;
class CHolzMultiPlane;

class CHobel_Bearbeitung : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CHobel_Bearbeitung)
public:
    explicit CHobel_Bearbeitung(double dWert = 0.0) : m_dWert(dWert) {}
    double GetHobelWert() const { return m_dWert; }

private:
    double m_dWert;
};
DECLARE_RUNTIME_CLASS_OF(CHobel_Bearbeitung)

class CHobel_AutoBearbeitung : public CHobel_Bearbeitung
{
    DECLARE_DYNAMIC(CHobel_AutoBearbeitung)
public:
    explicit CHobel_AutoBearbeitung(double dWert = 0.0) : CHobel_Bearbeitung(dWert) { SetUserBearbeitung(0); }
};
DECLARE_RUNTIME_CLASS_OF(CHobel_AutoBearbeitung)

class CHobeln
{
public:
    virtual ~CHobeln() = default;
    // The planing of the part of the member.
    virtual double GetHobelWert(const CHolz& holz, const CHolzMultiPlane& teil) const = 0;
};
