#pragma once

#include <initializer_list>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the thread that made it obeys the permission bits of files
// and folders as a player's game does: root's power to pass over them is set
// aside (taken out of the effective set, and put back at the end). Without
// that power a process is held to the bits anyway, so this changes nothing.
class PermissionBits
{
public:
    PermissionBits()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct held[2] = {m_saved[0], m_saved[1]};
        for (int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            held[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
        syscall(SYS_capset, &m_header, held);
    }

    ~PermissionBits()
    {
        syscall(SYS_capset, &m_header, m_saved);
    }

    PermissionBits(const PermissionBits &) = delete;
    PermissionBits &operator=(const PermissionBits &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};
