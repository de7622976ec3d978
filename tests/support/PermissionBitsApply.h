#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, file permission bits bind the calling thread as they bind any user, also
// when the tests run as root (as in CI), where a folder of mode 0555 is otherwise still
// writable: the two capabilities that let root read and write past the bits are set aside
// from the thread's effective set, and given back at the end. The program's file access all
// happens on the thread that the tests drive.
class PermissionBitsApply {
public:
    PermissionBitsApply()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        m_held = syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_held)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_held = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionBitsApply()
    {
        if (m_held)
            syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

    // False when the thread's capabilities could not be read or changed.
    bool holds() const { return m_held; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_held = false;
};
