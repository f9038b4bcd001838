// CScopedInstall: installs a service (the tolerance record, the store host, the settings the typed
// values read, ...) for the lifetime of the guard and, on every path out, puts back exactly the
// one that was in force before it. Install(p) of the service installs p (null: its plain answer)
// and answers the one it replaces; the caller keeps ownership, and no guard frees anything.
//
// Guards of one service may end in any order: one that ends while a later guard is still in force
// hands what it would have restored to that later guard, so that the service that comes back is
// always one whose guard is still alive (a document on its way out after the next one was made).
#pragma once

template <class Service, Service* (*Install)(Service*) = &Service::Install> class CScopedInstall
{
public:
    explicit CScopedInstall(Service* pService) : m_pBelow(s_pTop)
    {
        m_pPrevious = Install(pService);
        if (m_pBelow)
            m_pBelow->m_pAbove = this;
        s_pTop = this;
    }
    ~CScopedInstall()
    {
        if (m_pAbove)
        {
            m_pAbove->m_pPrevious = m_pPrevious;
            m_pAbove->m_pBelow = m_pBelow;
        }
        else
        {
            Install(m_pPrevious);
            s_pTop = m_pBelow;
        }
        if (m_pBelow)
            m_pBelow->m_pAbove = m_pAbove;
    }
    CScopedInstall(const CScopedInstall&) = delete;
    CScopedInstall& operator=(const CScopedInstall&) = delete;

    // Installs the service that comes back when every guard in force has ended, beneath them: a
    // service the program makes on first use (the building computation's) does not push aside the
    // one a test or a document installed for its scope, nor is it lost when that scope ends.
    static void InstallBeneath(Service* pService)
    {
        CScopedInstall* pBottom = s_pTop;
        while (pBottom && pBottom->m_pBelow)
            pBottom = pBottom->m_pBelow;
        if (pBottom)
            pBottom->m_pPrevious = pService;
        else
            Install(pService);
    }

    // Puts another service in the guard's place; the one before the guard still comes back.
    void Replace(Service* pService)
    {
        if (m_pAbove)
            m_pAbove->m_pPrevious = pService;
        else
            Install(pService);
    }

private:
    inline static CScopedInstall* s_pTop = nullptr;

    Service* m_pPrevious = nullptr;
    CScopedInstall* m_pBelow;
    CScopedInstall* m_pAbove = nullptr;
};

// The home of an installable service's Get and Install: a service class T derives from
// CInstallierbar<T>; Get answers the installed service or, while none is, a plain T, and Install
// puts another in place (null: the plain one) and answers the one it replaces. The caller keeps
// ownership; installs go through CScopedInstall<T>.
template <class T> class CInstallierbar
{
public:
    static T& Get()
    {
        static T s_schlicht;
        return s_pInstalliert ? *s_pInstalliert : s_schlicht;
    }
    static T* Install(T* pDienst)
    {
        T* pVorher = s_pInstalliert;
        s_pInstalliert = pDienst;
        return pVorher;
    }

private:
    inline static T* s_pInstalliert = nullptr;
};
