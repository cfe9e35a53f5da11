VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "调色"
   ClientHeight    =   2400
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   2400
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "红"
      Height          =   255
      Left            =   240
      TabIndex        =   0
      Top             =   390
      Width           =   375
   End
   Begin VB.Label Label2 
      Caption         =   "绿"
      Height          =   255
      Left            =   240
      TabIndex        =   1
      Top             =   990
      Width           =   375
   End
   Begin VB.Label Label3 
      Caption         =   "蓝"
      Height          =   255
      Left            =   240
      TabIndex        =   2
      Top             =   1590
      Width           =   375
   End
   Begin VB.HScrollBar HScroll1 
      Height          =   255
      Index           =   0
      LargeChange     =   16
      Left            =   720
      Max             =   255
      TabIndex        =   3
      Top             =   390
      Width           =   2295
   End
   Begin VB.HScrollBar HScroll1 
      Height          =   255
      Index           =   1
      LargeChange     =   16
      Left            =   720
      Max             =   255
      TabIndex        =   4
      Top             =   990
      Width           =   2295
   End
   Begin VB.HScrollBar HScroll1 
      Height          =   255
      Index           =   2
      LargeChange     =   16
      Left            =   720
      Max             =   255
      TabIndex        =   5
      Top             =   1590
      Width           =   2295
   End
   Begin VB.Label Label4 
      BackColor       =   &H00000000&
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   1455
      Left            =   3360
      TabIndex        =   6
      Top             =   360
      Width           =   1095
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub HScroll1_Change(Index As Integer)
    Label4.BackColor = RGB(HScroll1(0).Value, HScroll1(1).Value, HScroll1(2).Value)
End Sub
