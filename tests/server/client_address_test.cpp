/*
 * Checks how ClientAddress picks a request's client address from the peer address, a forwarded-for
 * header and a list of trusted proxies, and how TIpAddress classes local networks. The header is
 * used only when the peer is trusted. It is then walked from the right, trusted hops are skipped,
 * and the first untrusted entry is the client. An unparsable or empty entry stops the walk at the
 * last trusted hop. IPv4-mapped IPv6 addresses are matched and returned as plain IPv4.
 */
#include "server/core/ip_address.h"
#include "server/public_address/client_address.h"

#include <gtest/gtest.h>

namespace viz::server {
namespace {

struct TAddressCase {
    const char* Label;
    const char* Peer;
    const char* ForwardedFor;
    const char* Expected;
};

class ClientAddressCase : public testing::TestWithParam<TAddressCase> {};

TEST_P(ClientAddressCase, IsTheRightMostUntrustedHop) {
    const std::vector<TIpAddress> trusted{*TIpAddress::Parse("10.0.0.1"),
                                          *TIpAddress::Parse("10.0.0.2"),
                                          *TIpAddress::Parse("fd00::1")};
    EXPECT_EQ(ClientAddress(GetParam().Peer, GetParam().ForwardedFor, trusted),
              GetParam().Expected);
}

// Each case's Label becomes its test name. Ports and brackets are stripped from entries. When
// every hop is trusted, the leftmost entry is returned.
INSTANTIATE_TEST_SUITE_P(
    Requests, ClientAddressCase,
    testing::Values(
        TAddressCase{"Direct", "203.0.113.5", "", "203.0.113.5"},
        TAddressCase{"MappedPeerIsIpv4", "::ffff:203.0.113.5", "", "203.0.113.5"},
        TAddressCase{"Ipv6PeerStays", "2001:db8::5", "", "2001:db8::5"},
        TAddressCase{"UntrustedPeerIgnoresHeader", "203.0.113.5", "198.51.100.7", "203.0.113.5"},
        TAddressCase{"TrustedPeerNamesClient", "10.0.0.1", "198.51.100.7", "198.51.100.7"},
        TAddressCase{"MappedTrustedPeer", "::ffff:10.0.0.1", "198.51.100.7", "198.51.100.7"},
        TAddressCase{"ForgedLeftEntriesIgnored", "10.0.0.1", "1.2.3.4, 198.51.100.7",
                     "198.51.100.7"},
        TAddressCase{"ChainOfTrustedProxies", "10.0.0.1", "1.2.3.4, 198.51.100.7, 10.0.0.2",
                     "198.51.100.7"},
        TAddressCase{"EntryWithPort", "10.0.0.1", "198.51.100.7:5555", "198.51.100.7"},
        TAddressCase{"BracketedIpv6WithPort", "fd00::1", "[2001:db8::7]:443", "2001:db8::7"},
        TAddressCase{"GarbageStopsAtLastTrustedHop", "10.0.0.1", "198.51.100.7, junk", "10.0.0.1"},
        TAddressCase{"EmptyEntry", "10.0.0.1", "198.51.100.7, ", "10.0.0.1"},
        TAddressCase{"AllTrusted", "10.0.0.1", "10.0.0.2", "10.0.0.2"},
        TAddressCase{"TwoHeadersJoined", "10.0.0.1", "1.1.1.1,198.51.100.9", "198.51.100.9"}),
    [](const auto& info) { return std::string(info.param.Label); });

// Boundaries: 172.16 and 172.31 are local but 172.15, 172.32, 192.169 and 100.64 are not. Mapped
// IPv4 follows its IPv4 class, and ::1, fd12::1 and fe80::1 are local.
TEST(IpAddress, LocalNetworksAreLoopbackPrivateAndLinkLocal) {
    struct TCase {
        const char* Address;
        bool Local;
    };
    for (const TCase& c :
         {TCase{"127.0.0.1", true}, TCase{"127.255.0.9", true}, TCase{"10.20.30.40", true},
          TCase{"172.16.0.1", true}, TCase{"172.31.255.255", true}, TCase{"172.15.0.1", false},
          TCase{"172.32.0.1", false}, TCase{"192.168.1.5", true}, TCase{"192.169.1.5", false},
          TCase{"169.254.3.3", true}, TCase{"100.64.0.1", false}, TCase{"8.8.8.8", false},
          TCase{"::ffff:192.168.0.2", true}, TCase{"::ffff:203.0.113.1", false}, TCase{"::1", true},
          TCase{"fd12::1", true}, TCase{"fe80::1", true}, TCase{"2001:db8::1", false}}) {
        const auto address = TIpAddress::Parse(c.Address);
        ASSERT_TRUE(address) << c.Address;
        EXPECT_EQ(address->IsLocalNetwork(), c.Local) << c.Address;
    }
}

} // namespace
} // namespace viz::server
