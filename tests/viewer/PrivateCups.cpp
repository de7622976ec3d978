/*
 * Runs a throwaway cupsd for the print tests and turns what it prints back into text. The
 * constructor writes the configuration into a temporary folder, starts the server and polls its
 * port; a queue can be added only after that, and printed text read only once a job has gone to
 * the queue. Tools are started through one fork-and-exec helper, to which RunProgram adds the wait
 * and the captured output. The folder, port and process id set by the constructor are what the
 * later commands and the destructor work from.
 */
#include "PrivateCups.h"

#include "support/FileBytes.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const QueueName = "BrelvoxTest";

// A PDF queue: the job's PDF, once the server's own PDF filter has passed over it, goes
// to the device file unchanged.
const char* const QueueDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "BRELVOXT.PPD"
*Manufacturer: "Brelvox"
*Product: "(Brelvox test PDF file)"
*ModelName: "Brelvox test PDF file"
*ShortNickName: "Brelvox test PDF file"
*NickName: "Brelvox test PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// What cupsd has written to a file so far: nothing while the file is not there to read.
std::string WrittenSoFar(const std::string& path)
{
    try {
        return ReadBytes(path);
    } catch (const std::runtime_error&) {
        return {};
    }
}

// Binding to port 0 lets the kernel pick an unused port, which getsockname reads back. The probe
// is closed before returning so that cupsd can bind the number itself. The result is 0 when either
// call fails.
int FreeLocalPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// A completed connection is the whole test: nothing is sent, and the probe is closed at once.
bool Accepts(int port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected =
        ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

// Runs `arguments` with its standard output sent to `outputFd` (or inherited when -1);
// returns the process id, or -1.
int Spawn(const std::vector<std::string>& arguments, int outputFd)
{
    // The array holds pointers into `arguments`, ended by the null that exec requires. The cast
    // only suits exec's signature, which takes non-const strings but does not change them.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Administration tools live in sbin, which an ordinary user's PATH may lack.
    const std::string inSbin = "/usr/sbin/" + arguments.front();

    // In the child, each exec call returns only on failure, so the sbin path is tried after the
    // PATH search, and 127, the shell's code for a command not found, is reached when both fail.
    // `_exit` keeps the child from running the test program's exit handlers.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (outputFd >= 0)
            ::dup2(outputFd, STDOUT_FILENO);
        ::execvp(argv[0], argv.data());
        ::execv(inSbin.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

} // namespace

// Gives -1 when the pipe, the fork or the wait fails, or when a signal ended the program; a
// program that could not be found gives 127.
int RunProgram(const std::vector<std::string>& arguments, std::string* output)
{
    int pipeFds[2] = {-1, -1};
    if (output && ::pipe(pipeFds) != 0)
        return -1;
    const int pid = Spawn(arguments, output ? pipeFds[1] : -1);
    // The parent drops its own write end first, since the read below reports end of file only when
    // no write end is open. Reading comes before waiting, or a program that fills the pipe would
    // block for ever.
    if (output) {
        ::close(pipeFds[1]);
        output->clear();
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                break;
            output->append(buffer, static_cast<size_t>(got));
        }
        ::close(pipeFds[0]);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PrivateCups::PrivateCups()
{
    // A writable array, because mkdtemp replaces the six X characters in place.
    char folder[] = "/tmp/brelvox-cups-XXXXXX";
    if (!::mkdtemp(folder)) {
        m_startFailure = "no private folder could be made";
        return;
    }
    m_folder = folder;
    // The server runs its filters under its own unprivileged account.
    ::chmod(folder, 0755);
    // These must exist before cupsd starts: its configuration names most of them, its output log
    // is opened in `log`, and the queue's device file goes into `out`.
    for (const char* sub : {"spool", "cache", "state", "tmp", "log", "out", "home"})
        std::filesystem::create_directory(m_folder + "/" + sub);

    m_port = FreeLocalPort();
    // The server listens on the loopback address only, and its policy asks for no authentication,
    // so lpadmin can add the queue without a password.
    std::ostringstream server;
    server << "Listen 127.0.0.1:" << m_port << "\n"
           << "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
           << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    WriteBytes(m_folder + "/cupsd.conf", server.str());

    // FileDevice must be on, since the queue's device is a `file:` address, which cupsd otherwise
    // refuses.
    std::ostringstream files;
    files << "ServerRoot " << m_folder << "\n"
          << "RequestRoot " << m_folder << "/spool\n"
          << "CacheDir " << m_folder << "/cache\n"
          << "StateDir " << m_folder << "/state\n"
          << "TempDir " << m_folder << "/tmp\n"
          << "ErrorLog " << m_folder << "/log/error_log\n"
          << "AccessLog " << m_folder << "/log/access_log\n"
          << "PageLog " << m_folder
          << "/log/page_log\n"
          // Without its own printcap the server would rewrite the system's.
          << "Printcap " << m_folder << "/printcap\n"
          << "FileDevice Yes\n";
    WriteBytes(m_folder + "/cups-files.conf", files.str());
    WriteBytes(m_folder + "/queue.ppd", QueueDescription);

    const int log = ::open((m_folder + "/log/cupsd.out").c_str(), O_WRONLY | O_CREAT, 0644);
    // With `-f` cupsd stays in the foreground, so the process id kept here is the server's own and
    // can be waited for and signalled.
    m_pid = Spawn(
        {"cupsd", "-f", "-c", m_folder + "/cupsd.conf", "-s", m_folder + "/cups-files.conf"}, log);
    ::close(log);
    if (m_pid < 0) {
        m_startFailure = "cupsd could not be run";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Accepts(m_port)) {
        int status = 0;
        // WNOHANG gives 0 while the server is still running. Once it has ended and been reaped,
        // the id is reset so that the destructor does not signal a process that is gone.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_startFailure = "cupsd stopped at once: " + WrittenSoFar(m_folder + "/log/cupsd.out") +
                             WrittenSoFar(m_folder + "/log/error_log");
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_startFailure = "cupsd did not answer on its port";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

PrivateCups::~PrivateCups()
{
    // Waiting for the server to end keeps it from writing into the folder while that is being
    // removed.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (!m_folder.empty()) {
        // The error code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string PrivateCups::address() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string PrivateCups::addDefaultQueue()
{
    // After `-p`, the `-E` option enables the queue and lets it accept jobs.
    if (RunProgram({"lpadmin", "-h", address(), "-p", QueueName, "-E", "-v",
                    "file://" + m_folder + "/out/printed.pdf", "-P", m_folder + "/queue.ppd"}) != 0)
        return "lpadmin could not add the queue: " + WrittenSoFar(m_folder + "/log/error_log");
    if (RunProgram({"lpadmin", "-h", address(), "-d", QueueName}) != 0)
        return "lpadmin could not make the queue the default";
    return {};
}

// The 4.8 given to pdftotext is the width of one character: 8 points times Courier New's advance
// of 0.6 em. The final `-` sends the text to standard output, where RunProgram collects it.
bool PrivateCups::readPrintedText(std::string& text) const
{
    const std::string printed = m_folder + "/out/printed.pdf";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        std::string waiting;
        RunProgram({"lpstat", "-h", address(), "-o", QueueName}, &waiting);
        // Both signs are needed: an empty job list says nothing about the file, and `%%EOF`, the
        // marker that closes a PDF, could also come from an earlier job unless forgetOutput was
        // called before printing.
        if (waiting.empty() && WrittenSoFar(printed).find("%%EOF") != std::string::npos)
            break;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Read at the print font's character pitch, so that runs of blanks keep their width.
    return RunProgram({"pdftotext", "-fixed", "4.8", printed, "-"}, &text) == 0;
}

// Removing a file that is not there is no error, so this may be called before the first job.
void PrivateCups::forgetOutput() const
{
    std::filesystem::remove(m_folder + "/out/printed.pdf");
}
