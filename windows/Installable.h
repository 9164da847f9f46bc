#pragma once

// The service the game uses while no other is installed: the real one, made
// on first use and defined next to each service (the modal boxes for
// Dialogs, the desktop's opener for ShellOpener).
template <typename Service>
Service &RealService();

// A service the game reaches through one seam: current() is the installed
// one, or the real one while none is. A test installs a recorder in its
// place, and install(nullptr) brings back the real one.
template <typename Service>
class Installable
{
public:
    static Service &current() { return s_installed ? *s_installed : RealService<Service>(); }
    static void install(Service *service) { s_installed = service; }

private:
    static inline Service *s_installed = nullptr;
};
