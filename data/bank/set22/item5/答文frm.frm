VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "坐标系"
   ClientHeight    =   3600
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   5280
   LinkTopic       =   "Form1"
   ScaleHeight     =   3600
   ScaleWidth      =   5280
   StartUpPosition =   3  '窗口缺省
   Begin VB.PictureBox Picture1 
      BackColor       =   &H00FFFFFF&
      Height          =   3015
      Left            =   240
      ScaleHeight     =   2955
      ScaleWidth      =   2955
      TabIndex        =   0
      Top             =   240
      Width           =   3015
   End
   Begin VB.CommandButton Command1 
      Caption         =   "坐标轴"
      Height          =   495
      Left            =   3600
      TabIndex        =   1
      Top             =   360
      Width           =   1335
   End
   Begin VB.CommandButton Command2 
      Caption         =   "画圆"
      Height          =   495
      Left            =   3600
      TabIndex        =   2
      Top             =   1320
      Width           =   1335
   End
   Begin VB.CommandButton Command3 
      Caption         =   "清除"
      Height          =   495
      Left            =   3600
      TabIndex        =   3
      Top             =   2280
      Width           =   1335
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Picture1.Scale (-10, 10)-(10, -10)
    Picture1.Line (-10, 0)-(10, 0)
    Picture1.Line (0, 10)-(0, -10)
End Sub

Private Sub Command2_Click()
    Picture1.Circle (0, 0), 5, vbRed
End Sub

Private Sub Command3_Click()
    Picture1.Cls
End Sub
