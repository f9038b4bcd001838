// Private to the platform layer: the one service of a kind in force under the device contexts, as
// the base of the service's class. Get answers the service installed, or else the plain one, which
// is the class itself with its own answers. Install answers the service it replaces; null brings
// back the plain one, and the caller keeps ownership.
#pragma once

#include <utility>

template <class Service> class InstalledService
{
public:
    static const Service& Get() { return s_pInstalled ? *s_pInstalled : Plain(); }
    static Service* Install(Service* pService) { return std::exchange(s_pInstalled, pService); }

private:
    static const Service& Plain()
    {
        static const Service s_plain;
        return s_plain;
    }

    inline static Service* s_pInstalled = nullptr;
};
