#!/usr/bin/env bash
# Spending coins in the alien shop of the real game, with real clicks; the
# purchase is saved when the player leaves the shop.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
with_coins 1500
start_playing

# The shop opens with the home screen's totals.
open_alien_shop
expect_shown "Get More Aliens" "after:Total Coins:" 1500
expect_shown "Get More Aliens" "after:Total Aliens:" 0
pass "the alien shop shows the player's totals"

# Buying an alien takes its price and counts it.
buy_alien "Standard Alien"
expect_shown "Get More Aliens" "after:Total Coins:" 1400
expect_shown "Get More Aliens" "after:Total Aliens:" 1
expect_shown "Get More Aliens" "after:100 coins" "1 owned"
pass "buying a standard alien takes 100 coins and counts the alien"

# Leaving the shop saves the purchase, and the home screen shows it.
leave "Get More Aliens"
expect_line 2 1400
expect_line 3 1
expect_line 5 "1 owned"
expect_shown Profile "after:Total Coins:" 1400
expect_shown Profile "after:Total Aliens:" 1
pass "leaving the shop saves the purchase"

quit_game
