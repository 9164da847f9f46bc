// A desktop session manager with one client, for the end-to-end tests: it
// speaks the X session management protocol as the desktops do, so the real
// game sees a real logout.
//
// Usage: session_manager [--die]
// Prints "SESSION_MANAGER=<address>" first, then one line per event:
//   registered  the client joined and saved its state, as every session
//               manager asks of a new client
//   logout      SIGUSR1 came: the session ends; the client is asked to save
//               everything and may talk to the player
//   saved       the client has answered the logout
//   die         with --die, the client is then told to end, as desktops do
//               once every client has answered; or whenever SIGUSR2 comes
//   gone        the client's connection ended; the manager ends with 0
// Gives up with 1 after 60 seconds.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <vector>

namespace {

volatile std::sig_atomic_t logoutAsked = 0;
volatile std::sig_atomic_t dieAsked = 0;
bool dieAfterLogout = false;
bool loggingOut = false;
SmsConn client = nullptr;
IceConn clientIce = nullptr;

void say(const char *event)
{
    std::printf("%s\n", event);
    std::fflush(stdout);
}

void askForLogout(int)
{
    logoutAsked = 1;
}

void askForDie(int)
{
    dieAsked = 1;
}

// Only clients on this machine, over the local socket.
Bool localHostsOnly(char *hostName)
{
    return std::strncmp(hostName, "local/", 6) == 0 ? True : False;
}

Status registerClient(SmsConn connection, SmPointer, char *previousId)
{
    std::free(previousId);
    char *id = SmsGenerateClientID(connection);
    const Status status = SmsRegisterClientReply(connection, id);
    std::free(id);
    SmsSaveYourself(connection, SmSaveLocal, False, SmInteractStyleNone, False);
    return status;
}

void grantInteraction(SmsConn connection, SmPointer, int)
{
    SmsInteract(connection);
}

void interactionDone(SmsConn, SmPointer, Bool) {}
void saveRequested(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void secondPhase(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
}

void saveDone(SmsConn connection, SmPointer, Bool)
{
    if (!loggingOut) {
        SmsSaveComplete(connection);
        say("registered");
        return;
    }
    say("saved");
    if (dieAfterLogout) {
        say("die");
        SmsDie(connection);
    }
}

void closeConnection(SmsConn connection, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(connection);
    SmsCleanUp(connection);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    client = nullptr;
    clientIce = nullptr;
}

void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int index = 0; index < count; ++index)
        SmFreeProperty(properties[index]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int index = 0; index < count; ++index)
        std::free(names[index]);
    std::free(names);
}

void getProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

Status newClient(SmsConn connection, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    client = connection;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = grantInteraction;
    callbacks->interact_done.callback = interactionDone;
    callbacks->save_yourself_request.callback = saveRequested;
    callbacks->save_yourself_phase2_request.callback = secondPhase;
    callbacks->save_yourself_done.callback = saveDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// Reads what the client sent; false once its connection has ended.
bool serveClient(IceConn ice)
{
    const IceProcessMessagesStatus status = IceProcessMessages(ice, nullptr, nullptr);
    if (status == IceProcessMessagesIOError) {
        if (client)
            SmsCleanUp(client);
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
        client = nullptr;
        return false;
    }
    return status != IceProcessMessagesConnectionClosed && client != nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    dieAfterLogout = argc > 1 && std::strcmp(argv[1], "--die") == 0;
    std::signal(SIGUSR1, askForLogout);
    std::signal(SIGUSR2, askForDie);

    char error[256] = {};
    if (!SmsInitialize("Zephyrand tests", "1.0", newClient, nullptr, localHostsOnly, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int listenerCount = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    std::vector<IceListenObj> local;
    for (int index = 0; index < listenerCount; ++index) {
        IceSetHostBasedAuthProc(listeners[index], localHostsOnly);
        char *address = IceGetListenConnectionString(listeners[index]);
        if (std::strncmp(address, "local/", 6) == 0)
            local.push_back(listeners[index]);
        std::free(address);
    }
    char *addresses = IceComposeNetworkIdList(int(local.size()), local.data());
    std::printf("SESSION_MANAGER=%s\n", addresses);
    std::fflush(stdout);
    std::free(addresses);

    bool clientGone = false;
    const std::time_t giveUp = std::time(nullptr) + 60;
    while (!clientGone && std::time(nullptr) < giveUp) {
        if (logoutAsked && client && !loggingOut) {
            loggingOut = true;
            say("logout");
            SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
        }
        if (dieAsked && client) {
            dieAsked = 0;
            say("die");
            SmsDie(client);
        }

        std::vector<pollfd> watched;
        for (IceListenObj listener : local)
            watched.push_back({IceGetListenConnectionNumber(listener), POLLIN, 0});
        if (clientIce)
            watched.push_back({IceConnectionNumber(clientIce), POLLIN, 0});
        if (::poll(watched.data(), watched.size(), 50) <= 0)
            continue;

        for (std::size_t index = 0; index < local.size(); ++index) {
            if (!(watched[index].revents & POLLIN) || clientIce)
                continue;
            IceAcceptStatus accepted;
            IceConn ice = IceAcceptConnection(local[index], &accepted);
            if (!ice || accepted != IceAcceptSuccess)
                continue;
            IceConnectStatus status;
            while ((status = IceConnectionStatus(ice)) == IceConnectPending)
                IceProcessMessages(ice, nullptr, nullptr);
            if (status == IceConnectAccepted)
                clientIce = ice;
            else
                IceCloseConnection(ice);
        }
        if (clientIce && (watched.back().revents & (POLLIN | POLLHUP)) && !serveClient(clientIce)) {
            say("gone");
            clientGone = true;
        }
    }
    IceFreeListenObjs(listenerCount, listeners);
    if (!clientGone)
        std::fprintf(stderr, "session_manager: the client did not end\n");
    return clientGone ? 0 : 1;
}
